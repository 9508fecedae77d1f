#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/Details/StatusMessageHelperImpl.h"

#include "App/Application/Application.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/ConfigProvider.h"
#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"
#include "XylAppLocations/AppLocations.h"
#include "XylIO/JsonException.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <random>

namespace Orvane::Glimmora {

namespace {

const QString TIPS_CONFIG_NAME = QStringLiteral("progress_bar_messages");
const QString TIPS_INSTALLED_STEM = QStringLiteral("ProgressBarMessages");
const QString TIPS_EXTENSION = QStringLiteral(".json");
const std::string TIPS_KEY_PLUGINS = "plugins";
const std::string TIPS_KEY_TEXT = "text";

std::string TipsLocale()
{
    const auto* application = qobject_cast<App::Application*>(QCoreApplication::instance());
    const std::shared_ptr<App::ILookAndFeelManager> lookAndFeel = application ? application->GetLookAndFeel() : nullptr;
    return lookAndFeel ? lookAndFeel->GetCurrentLocale() : std::string();
}

} // namespace

StatusMessageHelper::Impl::Impl(ToolIdSource toolIdSource) : m_toolIdSource(std::move(toolIdSource))
{
    const QString configs = QString::fromStdString(
        PhotoUtil::GetDownloadableResourcesPath(PhotoUtil::DownloadableResourcesPathId::Configs));
    const QString configPath = QDir::fromNativeSeparators(configs + "/" + TIPS_CONFIG_NAME + TIPS_EXTENSION);
    m_configPath = configPath.toStdString();

    // The installed copy seeds the working copy once; a copy the downloader
    // delivered later is never overwritten here.
    if (!QFileInfo::exists(configPath)) {
        const QString installed =
            QString::fromStdString(Core::AppLocations::GetLocations().GetBundleResourceFolder().utf8string())
            + QDir::separator() + TIPS_INSTALLED_STEM + TIPS_EXTENSION;
        QFile::copy(installed, configPath);
    }

    // The downloader keeps its listeners for the life of the process; a helper
    // destroyed before a later delivery must not be reached through it.
    std::weak_ptr<Impl*> alive = m_alive;
    RegisterConfigListener(TIPS_CONFIG_NAME, [alive]() {
        if (const std::shared_ptr<Impl*> impl = alive.lock())
            (*impl)->LoadConfig();
    });
}

StatusMessageHelper::Impl::~Impl() = default;

void StatusMessageHelper::Impl::LoadConfig()
{
    if (!QFileInfo::exists(QString::fromStdString(m_configPath))) {
        LOG(WARNING) << "Config file " << m_configPath << " doesn't exists";
        return;
    }
    try {
        PhotoUtil::Config::BaseConfig().Parse(*this, std::string(), m_configPath, false);
    } catch (...) {
        LOG(ERROR) << boost::current_exception_diagnostic_information();
    }
}

void StatusMessageHelper::Impl::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer->HasKey(TIPS_KEY_PLUGINS)) {
        boost::throw_exception(Core::JsonException()
                                   << Core::JsonException::TagParseError("Not all required nodes are found in config"),
                               BOOST_CURRENT_LOCATION);
    }
    const std::string locale = TipsLocale();
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> plugins = serializer->GetChild(TIPS_KEY_PLUGINS);

    m_messages.clear();
    int toolId = -1;
    if (m_toolIdSource)
        m_toolIdSource(toolId);
    m_toolId = toolId;
    if (toolId != -1) {
        const std::string& toolName = PhotoCore::IToolsId::GetToolName(static_cast<PhotoCore::IToolsId::Value>(toolId));
        // An id that names no tool answers the general key, whose tips are
        // added once below anyway.
        if (toolName != PhotoCore::SerializeNames::ToolsName::NONE)
            AppendPluginMessages(plugins, toolName, locale);
    }
    const std::size_t toolCount = m_messages.size();
    m_messages.reserve(toolCount * 2);
    for (std::size_t i = 0; i < toolCount; ++i)
        m_messages.push_back(m_messages[i]);
    AppendPluginMessages(plugins, PhotoCore::SerializeNames::ToolsName::NONE, locale);

    m_secondSegment = toolCount;
    m_current = m_messages.empty() ? 0 : m_messages.size() - 1;
}

void StatusMessageHelper::Impl::AppendPluginMessages(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& plugins,
                                                     const std::string& key, const std::string& locale)
{
    if (!plugins || locale.empty() || !plugins->HasKey(key))
        return;
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> plugin = plugins->GetChild(key);
    if (!plugin || !plugin->HasKey(locale))
        return;
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = plugin->GetCollection(locale);
    if (!items)
        return;
    for (uint64_t i = 0, count = items->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
        m_messages.push_back(item ? QString::fromStdString(item->Get(TIPS_KEY_TEXT, std::string())) : QString());
    }
}

void StatusMessageHelper::Impl::RestartMessages()
{
    if (!m_messages.empty())
        m_current = m_messages.size() - 1;
}

QString StatusMessageHelper::Impl::GetNextMessage()
{
    int toolId = -1;
    if (m_toolIdSource)
        m_toolIdSource(toolId);
    if (!m_toolId || *m_toolId != toolId)
        LoadConfig();
    if (m_messages.empty())
        return QString();

    ++m_current;
    if (m_current >= m_messages.size()) {
        std::mt19937 engine(std::random_device{}());
        const auto second = m_messages.begin() + static_cast<std::ptrdiff_t>(m_secondSegment);
        std::shuffle(m_messages.begin(), second, engine);
        std::shuffle(second, m_messages.end(), engine);
        m_current = 0;
    }
    return m_messages[m_current];
}

void StatusMessageHelper::Impl::OnLocaleChanged(const std::string&)
{
    LoadConfig();
}

void StatusMessageHelper::Impl::OnThemeChanged(const std::string&)
{
}

} // namespace Orvane::Glimmora
