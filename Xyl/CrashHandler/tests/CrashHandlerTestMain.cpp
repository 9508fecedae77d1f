// The test program, and the child processes that crash with the filter
// installed:
//   --null-write [--logs]   write through a null pointer (--logs: glog is set up first)
//   --divide-by-zero        divide an integer by zero
//   --stack-overflow        recurse until the stack ends
//   --raise-sigill          raise SIGILL
#include "TestSupport/TestEnvironment.h"
#include "Xyl/CrashHandler/CustomUnhandledExceptionFilter.h"

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

namespace {

volatile int g_zero = 0;
volatile int g_dividend = 100;
volatile bool g_keepRecursing = true;

int Recurse(int depth)
{
    volatile char pad[4096];
    pad[0] = static_cast<char>(depth);
    if (!g_keepRecursing)
        return pad[0];
    return Recurse(depth + 1) + pad[0];
}

int CrashChild(int argc, char** argv)
{
    // No core files from the crashes this program makes on purpose, and a
    // bounded stack so that the overflow comes soon.
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit stack{8 * 1024 * 1024, 8 * 1024 * 1024};
    ::setrlimit(RLIMIT_STACK, &stack);

    const char* mode = argv[1];
    const bool withLogs = argc > 2 && std::strcmp(argv[2], "--logs") == 0;
    if (withLogs) {
        FLAGS_logtostderr = true;
        google::InitGoogleLogging(argv[0]);
    }
    if (!Orvane::Core::InstallUnhandledExceptionFilter())
        return 5;

    if (std::strcmp(mode, "--null-write") == 0) {
        volatile int* volatile target = nullptr;
        *target = 42;
    } else if (std::strcmp(mode, "--divide-by-zero") == 0) {
        volatile int result = g_dividend / g_zero;
        (void)result;
    } else if (std::strcmp(mode, "--stack-overflow") == 0) {
        return Recurse(0);
    } else if (std::strcmp(mode, "--raise-sigill") == 0) {
        std::raise(SIGILL);
    } else {
        return 2;
    }
    return 3; // not reached: the crash ends the process
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0 && std::strncmp(argv[1], "--gtest", 7) != 0)
        return CrashChild(argc, argv);

    return Orvane::Testing::RunTestProgram(argc, argv);
}
