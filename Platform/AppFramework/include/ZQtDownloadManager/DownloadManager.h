#pragma once

#include "ZQtDownloadManagerExport.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>

class QNetworkAccessManager;

namespace Orvane::App {
class IInternetConnectionChecker;
}

namespace Orvane::Util {

/// Downloads a URL (http, https or file) to a local file and reports on the
/// thread that created it: StartDownloading when the transfer begins,
/// Progress as a fraction from 0 to 1, DownloadComplete once at the end
/// with error 0 and the local file, or an error code and an empty path.
/// Without a target the file goes into a private temporary folder of its
/// own, which the manager removes when it goes unless told to leave it.
/// Transfers stop at the size cap, so a dropped link cannot fill the disk,
/// and follow at most five redirects, never from https down to http.
/// @code
/// auto* manager = new DownloadManager(nullptr, this);
/// connect(manager, &DownloadManager::DownloadComplete, this, &Page::OnDownloaded);
/// manager->Download(QUrl("https://example.com/photo.jpg"), QString());
/// @endcode
class ZQTDOWNLOADMANAGER_EXPORT DownloadManager : public QObject
{
    Q_OBJECT

public:
    enum Error
    {
        NoError = 0,
        UnsupportedScheme = 1,
        TransferFailed = 2,
        TooLarge = 3,
        FileError = 4
    };

    /// The checker may be empty; a failed transfer is reported either way.
    DownloadManager(const std::shared_ptr<App::IInternetConnectionChecker>& checker, QObject* parent);
    ~DownloadManager() override;

    /// Starts at once; the result comes as DownloadComplete, never as a
    /// return value. An empty target means a file in a private folder named
    /// after the URL's file name. A second download of a URL that is still
    /// under way is ignored.
    void Download(const QUrl& url, const QString& target);
    /// Stops the transfer of the URL and removes its partial file; reports
    /// nothing more for it.
    void Cancel(const QUrl& url);
    /// On by default: the private folders go with the manager.
    void SetAutoRemoveTemporaryFiles(bool autoRemove);
    /// 2 GiB by default.
    void SetMaximumSize(qint64 bytes);

signals:
    void StartDownloading(const QUrl& url, const QString& localPath, const QString& fileName, qint64 totalBytes);
    void Progress(double fraction, const QUrl& url);
    void DownloadComplete(int error, const QUrl& url, const QString& localPath);

private:
    struct Transfer;

    void StartNetwork(Transfer& transfer);
    void CopyLocalFile(const QUrl& url);
    void Finish(const QUrl& url, int error);
    QString MakeTarget(const QUrl& url, const QString& target);

    std::shared_ptr<App::IInternetConnectionChecker> m_checker;
    std::map<QString, std::unique_ptr<Transfer>> m_transfers;
    QStringList m_temporaryFolders;
    bool m_autoRemove = true;
    qint64 m_maximumSize = qint64(2) << 30;
    QNetworkAccessManager* m_network = nullptr;
};

} // namespace Orvane::Util
