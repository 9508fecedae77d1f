#include "TestSupport/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <glog/logging.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Orvane::Testing {

namespace {

std::filesystem::path& TemporaryHome()
{
    static std::filesystem::path home;
    return home;
}

void SetFolder(const char* variable, const std::filesystem::path& path)
{
    std::filesystem::create_directories(path);
    ::setenv(variable, path.c_str(), 1);
}

} // namespace

void PrepareTestEnvironment(const char* argv0)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);

    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    const std::filesystem::path home(pattern);
    TemporaryHome() = home;
    SetFolder("HOME", home);
    SetFolder("XDG_CONFIG_HOME", home / ".config");
    SetFolder("XDG_DATA_HOME", home / ".local/share");
    SetFolder("XDG_CACHE_HOME", home / ".cache");
    SetFolder("XDG_STATE_HOME", home / ".local/state");
    SetFolder("XDG_RUNTIME_DIR", home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);

    static bool glogReady = false;
    if (!glogReady) {
        FLAGS_logtostderr = false;
        FLAGS_minloglevel = google::GLOG_WARNING;
        google::InitGoogleLogging(argv0 ? argv0 : "orvane-test");
        glogReady = true;
    }
}

void CleanupTestEnvironment()
{
    std::error_code ignored;
    if (!TemporaryHome().empty())
        std::filesystem::remove_all(TemporaryHome(), ignored);
}

int RunTestProgram(int argc, char** argv)
{
    PrepareTestEnvironment(argv[0]);
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ::setenv("ORVANE_TEST_PROGRAM", length > 0 ? self : argv[0], 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CleanupTestEnvironment();
    return result;
}

} // namespace Orvane::Testing
