#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Glimmora {

class DownloadableResource;

/// The process-wide record behind the configuration functions, owned by the
/// configuration list manager. The resource validator reads it from its own
/// thread while the GUI thread fills it, so every field is guarded by `mutex`
/// and the validator sees only the path copies, never a resource object.
struct GLIMMORAUTIL_EXPORT ConfigProviderState
{
    struct Entry
    {
        QString name;
        /// The resource's file while it is ready, else empty; copied here on
        /// every status change of the resource.
        QString path;
        std::shared_ptr<DownloadableResource> resource;
    };

    struct Listener
    {
        QString name;
        std::function<void()> callback;
    };

    struct AdditionalLocation
    {
        QString name;
        std::string resourceFolder;
        std::string fileName;
    };

    std::shared_ptr<DownloadableResource> listResource;
    std::vector<Entry> entries;
    std::vector<Listener> listeners;
    std::vector<AdditionalLocation> additionalLocations;
    QString listPath;
    mutable std::mutex mutex;
};

/// Makes `state` the process-wide record (null: none). The caller keeps
/// ownership and clears the record before destroying it.
GLIMMORAUTIL_EXPORT void InstallConfigProviderState(ConfigProviderState* state);

/// The entries of a freshly read list, in the list's order.
GLIMMORAUTIL_EXPORT void SetConfigEntries(std::vector<ConfigProviderState::Entry> entries);

/// Records the file of entry `index` (empty while it is not ready).
GLIMMORAUTIL_EXPORT void SetConfigEntryPath(size_t index, const QString& path);

/// Records the local list file once it is ready.
GLIMMORAUTIL_EXPORT void SetConfigListPath(const QString& path);

/// Calls, in registration order, every listener of `name`. Listeners stay.
GLIMMORAUTIL_EXPORT void CallConfigListeners(const QString& name);

} // namespace Orvane::Glimmora
