#include "ZQtUtil/DiskSpace.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QString>

namespace Orvane::Util {

namespace {

std::function<int64_t(const ioPath&)>& Replacement()
{
    static std::function<int64_t(const ioPath&)> function;
    return function;
}

} // namespace

int64_t GetAvailableDiskSpace(const ioPath& path)
{
    if (Replacement())
        return Replacement()(path);
    // A folder about to be made lies on the drive of its nearest existing
    // parent.
    QString existing = QFileInfo(QString::fromStdString(path.utf8string())).absoluteFilePath();
    while (!QFileInfo::exists(existing) && !QDir(existing).isRoot() && !existing.isEmpty())
        existing = QFileInfo(existing).path();
    const QStorageInfo storage(existing);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

void SetAvailableDiskSpaceFunction(std::function<int64_t(const ioPath&)> function)
{
    Replacement() = std::move(function);
}

} // namespace Orvane::Util
