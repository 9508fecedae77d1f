#pragma once

#include "App/Application/Harness/ITest.h"
#include "ApplicationExport.h"

namespace Orvane::App {

/// "test-crash-after" (milliseconds, default 1000): after the start, the
/// process crashes as a real crash does (an invalid memory write, SIGSEGV),
/// so that its crash handling runs and the next start finds the session
/// unfinished.
class APPLICATION_EXPORT SegfaultTest : public virtual ITest
{
public:
    ~SegfaultTest() override;
    void onRegistered(const QCommandLineParser& parser) override;
    void onStartup(const QCommandLineParser& parser) override;
    QList<QCommandLineOption> getCommandLineArguments() const override;
};

} // namespace Orvane::App
