// The installer check waits about half a second for a lock another process holds.
#include "App/Application/tests/ApplicationTestSupport.h"

#include "App/Application/Application.h"
#include "App/Application/Details/ApplicationIdentifiers.h"
#include "XylOS/AppMutexLocker.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(InstallerCheck, AFreeLockAnswersFalseAtOnceAndStaysFree)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(App::Application::CheckRunnedInstaller());
    EXPECT_LT(timer.elapsed(), 400);
    Util::AppMutexLocker lock(App::Identifiers::Installer);
    EXPECT_TRUE(lock.TryLockAppMutex());
}

TEST(InstallerCheck, ALockHeldByAnotherProcessAnswersTrueAfterAboutHalfASecond)
{
    Testing::ChildProgram installer({QStringLiteral("--hold-lock"), QString::fromLatin1(App::Identifiers::Installer)});
    ASSERT_EQ(installer.ReadLine(), "locked");
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(App::Application::CheckRunnedInstaller());
    EXPECT_GE(timer.elapsed(), 490);
}

TEST(InstallerCheck, ALockReleasedWithinTheWaitAnswersFalse)
{
    Testing::ChildProgram installer(
        {QStringLiteral("--hold-lock"), QString::fromLatin1(App::Identifiers::Installer), QStringLiteral("250")});
    ASSERT_EQ(installer.ReadLine(), "locked");
    // Held for a quarter of the half-second wait: a loaded machine may be late
    // by a good part of that on either side and the answer still holds.
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(App::Application::CheckRunnedInstaller());
    EXPECT_GE(timer.elapsed(), 50);
}

} // namespace
