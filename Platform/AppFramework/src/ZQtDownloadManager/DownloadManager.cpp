#include "ZQtDownloadManager/DownloadManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace Orvane::Util {

struct DownloadManager::Transfer
{
    QUrl url;
    QString path;
    QFile file;
    QPointer<QNetworkReply> reply;
    bool started = false;
};

DownloadManager::DownloadManager(const std::shared_ptr<App::IInternetConnectionChecker>& checker, QObject* parent)
    : QObject(parent), m_checker(checker), m_network(new QNetworkAccessManager(this))
{
    // Redirects may not step down from https to http.
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

DownloadManager::~DownloadManager()
{
    for (auto& [key, transfer] : m_transfers) {
        if (transfer->reply) {
            transfer->reply->disconnect(this);
            transfer->reply->abort();
        }
        transfer->file.close();
        QFile::remove(transfer->path);
    }
    if (m_autoRemove)
        for (const QString& folder : m_temporaryFolders)
            QDir(folder).removeRecursively();
}

void DownloadManager::SetAutoRemoveTemporaryFiles(bool autoRemove)
{
    m_autoRemove = autoRemove;
}

void DownloadManager::SetMaximumSize(qint64 bytes)
{
    m_maximumSize = bytes;
}

QString DownloadManager::MakeTarget(const QUrl& url, const QString& target)
{
    if (!target.isEmpty())
        return target;
    // The cache rather than the shared temp folder: other users cannot list
    // it, and the folder itself is private (QTemporaryDir makes it 0700).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    QTemporaryDir folder(QDir(cache).filePath("download-XXXXXX"));
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    m_temporaryFolders.append(folder.path());
    // Only the last part of the URL's path names the file, so a crafted URL
    // cannot place it outside the folder.
    QString name = url.path(QUrl::FullyDecoded);
    name = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    if (name.isEmpty() || name == "." || name == "..")
        name = "download";
    return folder.filePath(name);
}

void DownloadManager::Download(const QUrl& url, const QString& target)
{
    const QString key = url.toString();
    if (m_transfers.count(key))
        return;
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        // Reported from the event loop, as every other result is.
        QTimer::singleShot(0, this, [this, url] { emit DownloadComplete(UnsupportedScheme, url, QString()); });
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->path = MakeTarget(url, target);
    transfer->file.setFileName(transfer->path);
    Transfer& added = *transfer;
    m_transfers[key] = std::move(transfer);
    if (added.path.isEmpty() || !added.file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTimer::singleShot(0, this, [this, url] { Finish(url, FileError); });
        return;
    }
    if (scheme == "file")
        QTimer::singleShot(0, this, [this, url] { CopyLocalFile(url); });
    else
        StartNetwork(added);
}

void DownloadManager::StartNetwork(Transfer& transfer)
{
    QNetworkRequest request(transfer.url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A dropped link has no business sending the client round for long.
    request.setMaximumRedirectsAllowed(5);
    QNetworkReply* reply = m_network->get(request);
    transfer.reply = reply;
    const QUrl url = transfer.url;
    const QString key = url.toString();
    const auto findTransfer = [this, key]() -> Transfer* {
        auto it = m_transfers.find(key);
        return it == m_transfers.end() ? nullptr : it->second.get();
    };
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, url, findTransfer] {
        Transfer* current = findTransfer();
        if (!current || current->reply != reply)
            return;
        if (!current->started) {
            current->started = true;
            emit StartDownloading(url, current->path, QFileInfo(current->path).fileName(),
                                  reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        }
        const QByteArray bytes = reply->readAll();
        if (current->file.size() + bytes.size() > m_maximumSize) {
            reply->disconnect(this);
            reply->abort();
            Finish(url, TooLarge);
            return;
        }
        if (current->file.write(bytes) != bytes.size()) {
            reply->disconnect(this);
            reply->abort();
            Finish(url, FileError);
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, url](qint64 received, qint64 total) {
        if (total > 0)
            emit Progress(static_cast<double>(received) / static_cast<double>(total), url);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, findTransfer] {
        reply->deleteLater();
        Transfer* current = findTransfer();
        if (!current || current->reply != reply)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            Finish(url, TransferFailed);
            return;
        }
        const QByteArray rest = reply->readAll();
        if (current->file.size() + rest.size() > m_maximumSize) {
            Finish(url, TooLarge);
            return;
        }
        if (current->file.write(rest) != rest.size()) {
            Finish(url, FileError);
            return;
        }
        Finish(url, NoError);
    });
}

void DownloadManager::CopyLocalFile(const QUrl& url)
{
    auto it = m_transfers.find(url.toString());
    if (it == m_transfers.end())
        return;
    Transfer& transfer = *it->second;
    QFile source(url.toLocalFile());
    if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly)) {
        Finish(url, TransferFailed);
        return;
    }
    const qint64 total = source.size();
    if (total > m_maximumSize) {
        Finish(url, TooLarge);
        return;
    }
    emit StartDownloading(url, transfer.path, QFileInfo(transfer.path).fileName(), total);
    qint64 copied = 0;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || transfer.file.write(chunk) != chunk.size()) {
            Finish(url, chunk.isEmpty() ? TransferFailed : FileError);
            return;
        }
        copied += chunk.size();
        emit Progress(total > 0 ? static_cast<double>(copied) / static_cast<double>(total) : 1.0, url);
        // A receiver may have cancelled the transfer.
        if (m_transfers.find(url.toString()) == m_transfers.end())
            return;
    }
    Finish(url, NoError);
}

void DownloadManager::Finish(const QUrl& url, int error)
{
    auto it = m_transfers.find(url.toString());
    if (it == m_transfers.end())
        return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    m_transfers.erase(it);
    transfer->file.close();
    QString path = transfer->path;
    if (error != NoError) {
        // A partial file is never left behind as if it were the download.
        if (!path.isEmpty())
            QFile::remove(path);
        path.clear();
    }
    emit DownloadComplete(error, url, path);
}

void DownloadManager::Cancel(const QUrl& url)
{
    auto it = m_transfers.find(url.toString());
    if (it == m_transfers.end())
        return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    m_transfers.erase(it);
    if (transfer->reply) {
        transfer->reply->disconnect(this);
        transfer->reply->abort();
        transfer->reply->deleteLater();
    }
    transfer->file.close();
    QFile::remove(transfer->path);
}

} // namespace Orvane::Util
