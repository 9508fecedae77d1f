#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ICache.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IPreviewRequester.h"

#include "XylFilesystem/ioPath.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::PhotoUtil {
class IPreviewSimpleSource;
}

namespace Orvane::Glimmora {

/// Serves the preview requests of every PreviewRequester over the objects
/// connector, never decoding on the GUI thread: a preview comes from the
/// frames cached in memory or in the persistent source when it can (cut to
/// the requested size on the GUI thread; those frames' shorter side is at
/// most 160 pixels), else from one of max(1, hardware threads / 2) workers,
/// which show the file's embedded thumbnail first when it has one. Every
/// decoded file leaves a small frame in the memory cache at once and in the
/// persistent source one second after the last of a burst.
/// @code
/// std::unique_ptr<PhotoUtil::ICache> previews = Glimmora::PreviewRequestManager::Create(factories, source);
/// tile->RegisterPreviewRequest(itemId, path, 160, 120); // tile: a PreviewRequester
/// @endcode
/// GUI thread only, from Create to destruction.
class GLIMMORAUTIL_EXPORT PreviewRequestManager : public QObject, public virtual PhotoUtil::ICache
{
    Q_OBJECT

public:
    /// Starts the workers and registers with the connector. `factories`
    /// must outlive the manager; a null source stores nothing.
    static std::unique_ptr<PhotoUtil::ICache> Create(const Proc::ICoreFactories* factories,
                                                     const std::shared_ptr<PhotoUtil::IPreviewSimpleSource>& source);
    /// Waits for the jobs in progress; frames not yet written to the source
    /// are dropped.
    ~PreviewRequestManager() override;

    void Reset() override;
    void CleanupCache(const std::vector<ioPath>& paths) override;

private slots:
    void OnRegisterRequest(PhotoUtil::IPreviewRequester* requester, const QString& itemId, const ioPath& path,
                           int width, int height);
    void OnUnregisterRequest(PhotoUtil::IPreviewRequester* requester);

private:
    PreviewRequestManager(const Proc::ICoreFactories* factories,
                          const std::shared_ptr<PhotoUtil::IPreviewSimpleSource>& source);

    class Impl;
    const std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Glimmora
