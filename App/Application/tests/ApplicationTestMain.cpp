// The test program, and the child processes that the tests start from it:
//   ORVANE_TEST_ARGS_FILE=<file>      write the arguments, one a line, and end
//   --hold-lock <name> [release-ms]   take the named lock, say "locked", hold it
//                                     (release it after release-ms, saying
//                                     "released"), end when stdin closes
//   --crash-tracker-child             open a crash-tracker session, print its id,
//                                     wait to be killed
//   --splash-state-child              tell a splash controller of an application
//                                     state change while the state is inactive,
//                                     print the state and the hides
#include "App/Application/Application.h"
#include "App/Application/CrashTracker/CrashTracker.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "App/Application/Startup/Details/SplashController.h"
#include "App/Application/Startup/ISplash.h"
#include "TestSupport/TestEnvironment.h"
#include "XylOS/AppMutexLocker.h"

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

int WriteArguments(const char* file, int argc, char** argv)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\n';
    return out ? 0 : 3;
}

int HoldLock(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    Orvane::Util::AppMutexLocker lock(argv[2]);
    if (!lock.TryLockAppMutex())
        return 4;
    std::cout << "locked" << std::endl;
    if (argc > 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[3])));
        lock.UnlockAppMutex();
        std::cout << "released" << std::endl;
    }
    std::string ignored;
    while (std::getline(std::cin, ignored)) {
    }
    return 0;
}

int CrashTrackerChild(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Orvane::App::CrashTracker tracker(&application);
    std::cout << tracker.SessionId() << std::endl;
    while (true)
        ::pause();
}

class CountingSplash : public Orvane::App::ISplash
{
public:
    void Show() override {}
    void Hide() override { ++hides; }
    void SetText(const QString&) override {}
    void SetTextColor(const QColor&) override {}
    void SetFont(const QFont&) override {}
    int hides = 0;
};

int SplashStateChild(int argc, char** argv)
{
    auto lifetime = std::make_shared<Orvane::App::LifetimeManager>();
    Orvane::App::Application application(argc, argv, lifetime, Orvane::App::Application::DISABLE_APP_MUTEX);
    auto splash = std::make_shared<CountingSplash>();
    Orvane::App::SplashController controller(&application, lifetime, splash);
    QApplicationStateChangeEvent change(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(&application, &change);
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    std::cout << "state=" << (active ? "active" : "inactive") << " hides=" << splash->hides << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* file = std::getenv("ORVANE_TEST_ARGS_FILE"); file != nullptr && file[0] != '\0')
        return WriteArguments(file, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--hold-lock") == 0)
        return HoldLock(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--crash-tracker-child") == 0)
        return CrashTrackerChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--splash-state-child") == 0)
        return SplashStateChild(argc, argv);

    return Orvane::Testing::RunTestProgram(argc, argv);
}
