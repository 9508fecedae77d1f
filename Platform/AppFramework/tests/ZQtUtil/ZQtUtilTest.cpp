#include "ZQtUtil/ProcessInfo.h"
#include "ZQtUtil/StringConversion.h"
#include "ZQtUtil/VersionText.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(ZQtUtil, Utf8RoundTrips)
{
    const std::string text = "Zoë — 写真 \xF0\x9F\x93\xB7";
    const QString converted = Util::Utf8ToQString(text);
    EXPECT_EQ(converted.size(), 11); // the camera is a surrogate pair
    EXPECT_EQ(Util::QStringToUtf8(converted), text);
    EXPECT_EQ(Util::QStringToUtf8(QString()), "");
    EXPECT_EQ(Util::Utf8ToQString(std::string("a\0b", 3)).size(), 3);
}

TEST(ZQtUtil, TheBuildIsSixtyFourBits)
{
    EXPECT_EQ(Util::AppBits(), QStringLiteral("64"));
}

TEST(ZQtUtil, VisibleVersionDropsTrailingZeroComponents)
{
    const struct
    {
        Core::Version version;
        const char* text;
    } rows[] = {
        {Core::Version(3, 2), "3.2"},      {Core::Version(3, 0), "3.0"},
        {Core::Version(3, 2, 1), "3.2.1"}, {Core::Version(3, 2, 0, 118), "3.2.0.118"},
        {Core::Version(), "0.0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Util::GenerateApplicationVisibleVersion(row.version), QString::fromLatin1(row.text)) << row.text;
}

TEST(ZQtUtil, ARunningProcessIsKnownByItsExecutable)
{
    const QString self = QCoreApplication::applicationFilePath();
    const uint64_t pid = static_cast<uint64_t>(QCoreApplication::applicationPid());
    EXPECT_TRUE(Util::IsProcessRunning(pid, self));
    EXPECT_TRUE(Util::IsProcessRunning(pid, QString()));
    // The same pid running another program is not an instance of this one.
    EXPECT_FALSE(Util::IsProcessRunning(pid, QStringLiteral("/bin/true")));
    EXPECT_FALSE(Util::IsProcessRunning(0, self));
    EXPECT_FALSE(Util::IsProcessRunning(uint64_t(1) << 40, self));
}

TEST(ZQtUtil, AnEndedProcessIsNotRunning)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const uint64_t pid = static_cast<uint64_t>(process.processId() ? process.processId() : 0);
    // QProcess forgets the pid once finished; a reaped child is gone anyway.
    if (pid != 0) {
        EXPECT_FALSE(Util::IsProcessRunning(pid, QStringLiteral("/bin/sh")));
    }

    QProcess sleeper;
    sleeper.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted(10000));
    const uint64_t sleeping = static_cast<uint64_t>(sleeper.processId());
    EXPECT_TRUE(Util::IsProcessRunning(sleeping, QString()));
    sleeper.kill();
    sleeper.waitForFinished(10000);
    EXPECT_FALSE(Util::IsProcessRunning(sleeping, QString()));
}

} // namespace
