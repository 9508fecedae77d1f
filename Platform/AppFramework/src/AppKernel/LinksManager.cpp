#include "AppKernel/LinksManager.h"

#include "AppKernel/ICustomizationManager.h"
#include "XylAppLocations/AppLocations.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

#include <glog/logging.h>

namespace Orvane::App {

namespace {

const char* const kLinksSection = "Links";
const char* const kFallbackLocale = "en_US";

} // namespace

struct LinksManager::Impl
{
    std::shared_ptr<ICustomizationManager> customization;
    QMap<QString, QString> links;

    void Load(const QString& file)
    {
        if (!QFileInfo::exists(file)) {
            LOG(WARNING) << "Links file not found: " << file.toStdString();
            return;
        }
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(QLatin1String(kLinksSection));
        for (const QString& key : settings.childKeys()) {
            const QVariant value = settings.value(key);
            // An address with a comma reads back as a list.
            links.insert(key, value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                         : value.toString());
        }
        settings.endGroup();
    }

    QString Localize(QString url) const
    {
        QString locale = QString::fromStdString(customization->GetCurrentLocale());
        if (locale.isEmpty() || locale == QLatin1String("unknown"))
            locale = QLatin1String(kFallbackLocale);
        const QString language = locale.section(QLatin1Char('_'), 0, 0);
        url.replace(QLatin1String("{locale}"), locale);
        url.replace(QLatin1String("{language}"), language);
        return url;
    }
};

LinksManager::LinksManager(NotNull<std::shared_ptr<ICustomizationManager>> customizationManager,
                           NotNull<std::shared_ptr<ILookAndFeelManager>> /*lookAndFeelManager*/,
                           NotNull<std::shared_ptr<IMailSettingsManager>> /*mailSettingsManager*/,
                           NotNull<std::shared_ptr<IProductSettingsManager>> /*productSettingsManager*/,
                           const std::shared_ptr<IInstallerSettingsManager>& /*installerSettingsManager*/)
    : LinksManager(customizationManager, DefaultLinksFile())
{
}

LinksManager::LinksManager(NotNull<std::shared_ptr<ICustomizationManager>> customizationManager,
                           const QString& linksFile)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->customization = customizationManager.get();
    m_impl->Load(linksFile);
}

LinksManager::~LinksManager() = default;

QString LinksManager::DefaultLinksFile()
{
    const ioPath file = Core::AppLocations::GetLocations().GetBundleResourceFolder() / ioPath("links.ini");
    return QString::fromStdString(file.utf8string());
}

QString LinksManager::GetUrl(const QString& key) const
{
    const auto it = m_impl->links.constFind(key);
    if (it == m_impl->links.constEnd() || it->isEmpty())
        return QString();
    return m_impl->Localize(*it);
}

QString LinksManager::GetUrl(URLKeys key) const
{
    return GetUrl(QString::fromStdString(URLKeyNames.at(key)));
}

QString LinksManager::GenerateUrl(const QString& url, const QMap<QString, QString>& parameters) const
{
    QUrl result(url);
    QUrlQuery query(result);
    // QUrlQuery takes '&', '=' and '#' inside an item as delimiters: hand it
    // the items already encoded.
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(it.key())),
                           QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
    result.setQuery(query);
    return result.toString(QUrl::FullyEncoded);
}

void LinksManager::OpenUrl(const QString& url) const
{
    if (url.isEmpty())
        return;
    if (!QDesktopServices::openUrl(QUrl(url)))
        LOG(WARNING) << "Cannot open the address " << url.toStdString();
}

void LinksManager::OpenUrl(URLKeys key) const
{
    const QString url = GetUrl(key);
    if (url.isEmpty()) {
        LOG(WARNING) << "No address for the link " << URLKeyNames.at(key);
        return;
    }
    OpenUrl(url);
}

} // namespace Orvane::App
