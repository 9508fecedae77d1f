#include "LocaleKit/ILocalizationManager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Orvane::Core {

namespace {

/// Translates through QCoreApplication, so that whatever translator the
/// program installed for the domain's context answers.
class DomainLocalizationManager final : public ILocalizationManager
{
public:
    explicit DomainLocalizationManager(std::string domain) : m_domain(std::move(domain)) {}

    const std::string& GetDomain() const override { return m_domain; }

    std::string Translate(const std::string& text) const override
    {
        const QByteArray translated = QCoreApplication::translate(m_domain.c_str(), text.c_str()).toUtf8();
        return std::string(translated.constData(), static_cast<size_t>(translated.size()));
    }

private:
    const std::string m_domain;
};

} // namespace

ILocalizationManager::ILocalizationManager() = default;
ILocalizationManager::~ILocalizationManager() = default;

std::shared_ptr<const ILocalizationManager> GetLocalizationManagerForDomain(const std::string& domain)
{
    return std::make_shared<DomainLocalizationManager>(domain);
}

} // namespace Orvane::Core
