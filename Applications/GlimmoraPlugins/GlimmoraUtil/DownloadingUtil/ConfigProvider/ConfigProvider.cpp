#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/ConfigProvider.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/Details/ConfigProviderState.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"
#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include <glog/logging.h>

#include <QFileInfo>

#include <atomic>

namespace Orvane::Glimmora {

namespace {

std::atomic<ConfigProviderState*> g_configProviderState{nullptr};

QString ConfigsDir()
{
    return QString::fromStdString(
        PhotoUtil::GetDownloadableResourcesPath(PhotoUtil::DownloadableResourcesPathId::Configs));
}

QString ConfigExtension(bool dat)
{
    return dat ? ResourceNames::DAT : ResourceNames::JSON;
}

// Called with the state's mutex held.
QString FindConfigPath(const ConfigProviderState& state, const QString& name, bool dat)
{
    if (state.entries.empty()) {
        const QString candidate = ConfigsDir() + QLatin1Char('/') + name + QLatin1Char('.') + ConfigExtension(dat);
        return QFileInfo(candidate).isFile() ? candidate : QString();
    }
    if (name == ResourceNames::CONFIGS) {
        if (!state.listPath.isEmpty())
            return state.listPath;
        return ConfigsDir() + QLatin1Char('/') + ResourceNames::LIST + QLatin1Char('.') + ConfigExtension(dat);
    }
    for (const ConfigProviderState::Entry& entry : state.entries) {
        if (entry.name == name)
            return entry.path;
    }
    return QString();
}

} // namespace

void InstallConfigProviderState(ConfigProviderState* state)
{
    g_configProviderState.store(state);
}

void SetConfigEntries(std::vector<ConfigProviderState::Entry> entries)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->entries = std::move(entries);
}

void SetConfigEntryPath(size_t index, const QString& path)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(state->mutex);
    if (index < state->entries.size())
        state->entries[index].path = path;
}

void SetConfigListPath(const QString& path)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->listPath = path;
}

void CallConfigListeners(const QString& name)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return;
    // Called outside the lock: a listener reads its configuration's path
    // again, and may register further listeners.
    std::vector<std::function<void()>> callbacks;
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        for (const ConfigProviderState::Listener& listener : state->listeners) {
            if (listener.name == name)
                callbacks.push_back(listener.callback);
        }
    }
    for (const std::function<void()>& callback : callbacks)
        callback();
}

void RegisterConfigListener(const QString& name, std::function<void()>&& listener)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr) {
        LOG(WARNING) << "No configuration list yet: the listener of " << name.toStdString() << " is dropped";
        return;
    }
    {
        // The look-up and the registration are one step, so that an entry
        // becoming ready in between cannot slip past the listener.
        const std::lock_guard<std::mutex> lock(state->mutex);
        if (FindConfigPath(*state, name, false).isEmpty()) {
            state->listeners.push_back({name, std::move(listener)});
            return;
        }
    }
    listener();
}

QString GetConfigPath(const QString& name, bool dat)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return QString();
    const std::lock_guard<std::mutex> lock(state->mutex);
    return FindConfigPath(*state, name, dat);
}

std::pair<std::string, std::string> GetAdditionalConfigPath(const QString& name)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return {};
    const std::lock_guard<std::mutex> lock(state->mutex);
    for (const ConfigProviderState::AdditionalLocation& location : state->additionalLocations) {
        if (location.name == name)
            return {location.resourceFolder, location.fileName};
    }
    return {};
}

void SetAdditionalConfigPath(const QString& name, const std::string& resourceFolder, const std::string& fileName)
{
    ConfigProviderState* state = g_configProviderState.load();
    if (state == nullptr)
        return;
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->additionalLocations.push_back({name, resourceFolder, fileName});
}

} // namespace Orvane::Glimmora
