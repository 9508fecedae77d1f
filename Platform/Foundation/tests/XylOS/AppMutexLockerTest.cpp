#include "XylOS/AppMutexLocker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Orvane;

namespace {

// Whether a freshly forked process can take the lock.
bool OtherProcessCanLock(const std::string& name)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Util::AppMutexLocker lock(name);
        ::_exit(lock.TryLockAppMutex() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(AppMutexLocker, OneHolderAtATime)
{
    Util::AppMutexLocker first("{AAAA-1111}");
    EXPECT_TRUE(first.TryLockAppMutex());
    EXPECT_TRUE(first.TryLockAppMutex()); // already held
    EXPECT_FALSE(OtherProcessCanLock("{AAAA-1111}"));
    Util::AppMutexLocker second("{AAAA-1111}");
    EXPECT_FALSE(second.TryLockAppMutex());
    EXPECT_TRUE(OtherProcessCanLock("{BBBB-2222}"));

    first.UnlockAppMutex();
    EXPECT_TRUE(OtherProcessCanLock("{AAAA-1111}"));
    EXPECT_TRUE(second.TryLockAppMutex());
}

TEST(AppMutexLocker, TheDestructorReleases)
{
    {
        Util::AppMutexLocker lock("{CCCC-3333}");
        ASSERT_TRUE(lock.TryLockAppMutex());
    }
    EXPECT_TRUE(OtherProcessCanLock("{CCCC-3333}"));
}

TEST(AppMutexLocker, TheLockFileLiesInThePrivateRuntimeFolder)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = Util::AppMutexLocker::LockFilePath("{DDDD-4444}");
    EXPECT_EQ(path, runtime + "/orvane-locks/{DDDD-4444}.lock");

    Util::AppMutexLocker lock("{DDDD-4444}");
    ASSERT_TRUE(lock.TryLockAppMutex());
    struct stat info = {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
}

TEST(AppMutexLocker, NamesCannotReachOutsideTheLockFolder)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    for (const char* name : {"../../etc/passwd", "..", "a/b", ""}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path(Util::AppMutexLocker::LockFilePath(name));
        EXPECT_EQ(path.parent_path(), std::filesystem::path(runtime) / "orvane-locks");
        EXPECT_NE(path.filename(), "..");
        EXPECT_NE(path.filename(), ".");
    }
}

TEST(AppMutexLocker, WithoutARuntimeFolderAPrivateCacheFolderServes)
{
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string path = Util::AppMutexLocker::LockFilePath("{EEEE-5555}");
    Util::AppMutexLocker lock("{EEEE-5555}");
    const bool locked = lock.TryLockAppMutex();
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_EQ(path, std::string(std::getenv("XDG_CACHE_HOME")) + "/orvane-locks/{EEEE-5555}.lock");
    EXPECT_TRUE(locked);
}

} // namespace
