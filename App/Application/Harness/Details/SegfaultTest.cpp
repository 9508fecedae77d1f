#include "App/Application/Harness/Details/SegfaultTest.h"

#include <QCommandLineParser>
#include <QTimer>

#include <csignal>

namespace Orvane::App {

namespace {

const QCommandLineOption& CrashAfterOption()
{
    static const QCommandLineOption option(QStringLiteral("test-crash-after"),
                                           QStringLiteral("Set crash after timeout in ms"),
                                           QStringLiteral("crashTimeout"), QStringLiteral("1000"));
    return option;
}

[[noreturn]] void Crash()
{
    // Through a pointer the compiler cannot see as null: a real access
    // violation, not a trap instruction.
    int* volatile target = nullptr;
    *target = 0;
    std::raise(SIGSEGV);
    std::abort();
}

} // namespace

SegfaultTest::~SegfaultTest() = default;

void SegfaultTest::onRegistered(const QCommandLineParser&)
{
}

void SegfaultTest::onStartup(const QCommandLineParser& parser)
{
    if (!parser.isSet(CrashAfterOption()))
        return;
    const int timeoutMs = parser.value(CrashAfterOption()).toInt();
    QTimer::singleShot(timeoutMs, []() { Crash(); });
}

QList<QCommandLineOption> SegfaultTest::getCommandLineArguments() const
{
    return {CrashAfterOption()};
}

} // namespace Orvane::App
