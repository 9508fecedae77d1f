#include "ZQtUtil/ProcessInfo.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <string>

#include <signal.h>
#include <unistd.h>

namespace Orvane::Util {

QString AppBits()
{
    return QString::number(sizeof(void*) * CHAR_BIT);
}

bool IsProcessRunning(uint64_t pid, const QString& executablePath)
{
    if (pid == 0 || pid > static_cast<uint64_t>(INT_MAX))
        return false;
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0) {
        // A process of another user hides its executable; it still exists.
        if (errno == EACCES || errno == EPERM)
            return executablePath.isEmpty() && ::kill(static_cast<pid_t>(pid), 0) == 0;
        return false;
    }
    if (executablePath.isEmpty())
        return true;
    target.resize(static_cast<size_t>(length));
    // The kernel marks an executable replaced or removed since the start.
    const std::string deleted = " (deleted)";
    if (target.size() > deleted.size() && target.compare(target.size() - deleted.size(), deleted.size(), deleted) == 0)
        target.resize(target.size() - deleted.size());
    const QString wanted = QFileInfo(executablePath).canonicalFilePath();
    const QString running = QString::fromLocal8Bit(target.data(), static_cast<int>(target.size()));
    return running == (wanted.isEmpty() ? QFileInfo(executablePath).absoluteFilePath() : wanted);
}

} // namespace Orvane::Util
