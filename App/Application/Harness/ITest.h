#pragma once

#include "ApplicationExport.h"

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;

namespace Orvane::App {

/// One test of the test harness: it declares its "test-" command-line options
/// and hears two moments, each with a parser that has already read the
/// process's command line (isSet, value).
class APPLICATION_EXPORT ITest
{
public:
    virtual ~ITest();
    /// Right after the harness took the test.
    virtual void onRegistered(const QCommandLineParser& parser) = 0;
    /// When the application has started.
    virtual void onStartup(const QCommandLineParser& parser) = 0;
    virtual QList<QCommandLineOption> getCommandLineArguments() const = 0;
};

} // namespace Orvane::App
