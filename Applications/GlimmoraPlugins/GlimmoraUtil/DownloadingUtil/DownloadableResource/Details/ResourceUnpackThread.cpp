#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/Details/ResourceUnpackThread.h"

#include <glog/logging.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <limits>

namespace Orvane::Glimmora {

namespace {

// Only a folder the download manager made for one download may go with the
// file: a file handed back from anywhere else would take its whole folder
// (the user's own) with it.
bool IsDownloadManagerFolder(const QString& folder)
{
    static const QRegularExpression privateName(QStringLiteral("^download-[^/]{6}$"));
    const QFileInfo info(folder);
    if (!privateName.match(info.fileName()).hasMatch())
        return false;
    const QString parent = QDir::cleanPath(info.absolutePath());
    for (const QString& root : {QDir::tempPath(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation)}) {
        if (!root.isEmpty() && parent == QDir::cleanPath(root))
            return true;
    }
    return false;
}

} // namespace

ResourceUnpackThread::ResourceUnpackThread(QString targetFolder, QString* filePath, QString downloadedFile,
                                           bool* result, QObject* parent)
    : QThread(parent),
      targetFolder(std::move(targetFolder)),
      filePath(filePath),
      downloadedFile(std::move(downloadedFile)),
      result(result)
{
}

bool ResourceUnpackThread::UnpackFirstEntry(const QString& archive, const QString& target)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return false;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    // One read into memory of the entry's size: readAll's growing buffer
    // copies a model of hundreds of megabytes several times. The size is
    // trusted only as far as deflate can expand the compressed bytes.
    QByteArray bytes;
    const qint64 size = entry.usize();
    if (size >= 0 && size <= std::numeric_limits<int>::max() && size <= entry.csize() * 1100 + 4096) {
        bytes.resize(static_cast<int>(size));
        if (entry.read(bytes.data(), size) != size)
            return false;
    } else {
        bytes = entry.readAll();
    }
    // A truncated entry or a bad checksum shows only at the close.
    const bool whole = entry.getZipError() == UNZ_OK && entry.atEnd();
    entry.close();
    if (!whole || entry.getZipError() != UNZ_OK)
        return false;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(bytes) == bytes.size() && out.flush();
}

void ResourceUnpackThread::run()
{
    *result = QFileInfo::exists(downloadedFile);
    if (!*result) {
        LOG(ERROR) << "Error: downloaded file " << downloadedFile.toStdString() << " does not exist!";
        return;
    }
    const QFileInfo downloaded(downloadedFile);
    if (downloaded.suffix() == QLatin1String("zip")) {
        const QString unpacked = downloaded.absolutePath() + QDir::separator() + downloaded.completeBaseName();
        if (!UnpackFirstEntry(downloadedFile, unpacked)) {
            *result = false;
            LOG(ERROR) << "Error decompressing resource: " << downloadedFile.toStdString() << " to "
                       << unpacked.toStdString();
            return;
        }
        QFile::remove(downloadedFile);
        downloadedFile = unpacked;
    }
    if (!QDir().mkpath(targetFolder)) {
        *filePath = downloadedFile;
    } else {
        QFile::remove(*filePath);
        if (QFile::copy(downloadedFile, *filePath))
            QFile::remove(downloadedFile);
        else
            *filePath = downloadedFile;
    }
    const QString downloadFolder = QFileInfo(downloadedFile).absolutePath();
    if (*filePath != downloadedFile && IsDownloadManagerFolder(downloadFolder))
        QDir(downloadFolder).removeRecursively();
}

} // namespace Orvane::Glimmora
