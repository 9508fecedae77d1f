#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadInfo.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/IDownloadableResourceInfo.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"
#include "GlimmoraUtilExport.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <string>

class QThread;

namespace Orvane::Util {
class DownloadManager;
}

namespace Orvane::Glimmora {

/// One file fetched at run time into the per-user resources folder: it takes
/// a copy beside the program, or a file that passes the validator, or
/// downloads it from the content server, unpacks the first entry of a zip
/// archive on a thread of its own and moves it into place. Every status
/// change goes to the handler, the SetStatus hook and the callback. GUI
/// thread only.
/// @code
/// DownloadableResource model;
/// model.Init(DownloadableItem(Proc::Neural::ModelFileId::DeepDenoiser));
/// model.SetDownloadHandler([](bool ok, const IDownloadableResourceInfo& info) { ... });
/// model.StartDownload(false);
/// @endcode
class GLIMMORAUTIL_EXPORT DownloadableResource : public virtual IValidationRequester,
                                                 public virtual IDownloadableResourceInfo
{
public:
    using DownloadHandler = std::function<void(bool ready, const IDownloadableResourceInfo& resource)>;
    using StatusCallback = std::function<void(const DownloadInfo& info)>;

    DownloadableResource();
    DownloadableResource(const DownloadableResource& other);
    /// Withdraws a pending check; an unpack under way is waited for, and its
    /// end reported to nobody.
    virtual ~DownloadableResource();

    void Init(const DownloadableItem& item);
    /// Name, address and local path; neither the status nor the disk change.
    void Init(const QString& name, const QString& extension, const QString& folder);

    /// A copy beside the program wins; otherwise the file is checked (force
    /// false) or downloaded at once (force true). Nothing while busy.
    void StartDownload(bool force);
    /// Ready when the file is there, NotReady when a ready file has gone.
    void UpdateStatus();

    DownloadInfo GetDownloadInfo() const;
    /// Empty unless Ready.
    const QString& GetFilePath() const override;
    QString GetFolderPath() const;
    const std::string& GetName() const override;

    void SetDownloadHandler(DownloadHandler handler);
    void SetStatusCallback(StatusCallback callback);

protected:
    /// After every status change; for derived resources that watch it.
    virtual void SetStatus(const DownloadInfo& info);

private:
    void Response(bool valid) override;
    void StartDownloadImpl();
    void SetStatusImpl(const DownloadInfo& info);
    void OnDownloadComplete(int error, const QString& file);
    void OnUnpackFinished(QThread* thread);

    std::string name;
    QString folder;
    QUrl url;
    QString filePath;
    QPointer<Util::DownloadManager> downloadManager;
    bool downloading = false;
    bool unpacking = false;
    DownloadInfo downloadInfo;
    DownloadHandler downloadHandler;
    bool validationPending = false;
    StatusCallback statusCallback;
    QPointer<QThread> unpackThread;
};

} // namespace Orvane::Glimmora
