#include "XylOS/AppMutexLocker.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Util {

namespace {

// The folder of the user's lock files. $XDG_RUNTIME_DIR is private to the
// user by definition; without it, a 0700 folder under the user's cache folder
// (never /tmp, where another user could plant the file first).
std::filesystem::path LockFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && runtime[0] == '/')
        return std::filesystem::path(runtime) / "orvane-locks";
    std::filesystem::path cache;
    if (const char* xdgCache = std::getenv("XDG_CACHE_HOME"); xdgCache != nullptr && xdgCache[0] == '/')
        cache = xdgCache;
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        cache = std::filesystem::path(home) / ".cache";
    else
        cache = std::filesystem::path("/nonexistent");
    return cache / "orvane-locks";
}

std::string SafeFileName(const std::string& name)
{
    std::string result;
    for (char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '{'
                           || c == '}' || c == '-' || c == '_' || c == '.';
        result += plain ? c : '_';
    }
    // "." and ".." are names of folders, not of lock files.
    if (result.empty() || result.find_first_not_of('.') == std::string::npos)
        result = "_" + result;
    return result;
}

} // namespace

AppMutexLocker::AppMutexLocker(const std::string& name) : m_path(LockFilePath(name))
{
}

AppMutexLocker::~AppMutexLocker()
{
    UnlockAppMutex();
}

std::string AppMutexLocker::LockFilePath(const std::string& name)
{
    return (LockFolder() / (SafeFileName(name) + ".lock")).string();
}

bool AppMutexLocker::TryLockAppMutex()
{
    if (m_fd >= 0)
        return true;
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        ::chmod(folder.c_str(), 0700);
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void AppMutexLocker::UnlockAppMutex()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}

} // namespace Orvane::Util
