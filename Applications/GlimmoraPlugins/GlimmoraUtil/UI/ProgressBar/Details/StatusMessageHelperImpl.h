#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/StatusMessageHelper.h"

#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"
#include "PhotoUtil/Config/IParserConfigBase.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Glimmora {

/// The list of tips and where the helper stands in it. The list holds the
/// tool's tips twice, then the general ones: the first copy is shuffled on its
/// own so that every pass opens with the tool's tips.
class StatusMessageHelper::Impl : public App::ILookAndFeelObserver, public virtual PhotoUtil::Config::IParserConfigBase
{
public:
    using ToolIdSource = std::function<void(int&)>;

    explicit Impl(ToolIdSource toolIdSource);
    ~Impl() override;

    /// Rebuilds the list from the working copy; a missing or unreadable file
    /// leaves the list as it was.
    void LoadConfig();
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    void RestartMessages();
    QString GetNextMessage();

    void OnLocaleChanged(const std::string& locale) override;
    void OnThemeChanged(const std::string& theme) override;

private:
    void AppendPluginMessages(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& plugins, const std::string& key,
                              const std::string& locale);

    // Empty until the first load, so that the first request loads.
    std::optional<int> m_toolId;
    std::vector<QString> m_messages;
    std::size_t m_secondSegment = 0;
    std::size_t m_current = 0;
    ToolIdSource m_toolIdSource;
    std::string m_configPath;
    // The downloader's listener reaches this object only while it lives.
    std::shared_ptr<Impl*> m_alive = std::make_shared<Impl*>(this);
};

} // namespace Orvane::Glimmora
