// The test program, and the child processes that the tests start from it:
//   --harness-child <arguments>   an application with a crash tracker and the
//                                 test harness, started with the arguments;
//                                 prints its session id, then runs its loop
#include "App/Application/CrashTracker/CrashTracker.h"
#include "App/Application/Harness/Testing.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "TestSupport/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sys/resource.h>
#include <unistd.h>

namespace {

int HarnessChild(int argc, char** argv)
{
    // The crash is on purpose: no core file.
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The harness reads the application's own command line: the program name
    // and the arguments after the mode.
    argv[1] = argv[0];
    int childArgc = argc - 1;
    QApplication application(childArgc, argv + 1);
    Orvane::App::CrashTracker tracker(&application);
    std::cout << tracker.SessionId() << std::endl;
    auto lifetime = std::make_shared<Orvane::App::LifetimeManager>();
    Orvane::App::Testing testing(lifetime);
    lifetime->start();
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--harness-child") == 0)
        return HarnessChild(argc, argv);

    return Orvane::Testing::RunTestProgram(argc, argv);
}
