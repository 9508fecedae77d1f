#pragma once

#include "ApplicationExport.h"
#include "CommonUtils/NotNull.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

#include <memory>

namespace Orvane::App {

class ITest;
class ILifetimeManager;
class ICustomizationManager;
class ILookAndFeelManager;
class ILinksManager;

/// The test harness: tests switched on by "test-" options of the process's
/// command line, which it reads with a parser of its own. It carries the help
/// on the test options, the SSL preference and the crash on request from the
/// start, the URL test after initialize, and the tests the program adds.
/// @code
/// App::Testing testing(lifetimeManager);            // may throw for contradicting options
/// testing.addTest(std::make_shared<MyTest>());
/// parser.accept(testing.getCommandLineArgumentsString());  // the program's own parser
/// testing.initialize(customization, lookAndFeel, links);
/// lifetimeManager->start();                         // every test's onStartup runs
/// @endcode
/// GUI thread only.
class APPLICATION_EXPORT Testing
{
public:
    /// The manager must not be null (std::logic_error). An exception of a
    /// built-in test's onRegistered leaves the constructor with nothing
    /// registered.
    explicit Testing(const std::shared_ptr<ILifetimeManager>& lifetimeManager);
    ~Testing();

    Testing(const Testing&) = delete;
    Testing& operator=(const Testing&) = delete;

    /// Appends the test and calls its onRegistered; an exception of the hook
    /// leaves addTest, the test staying in the list.
    void addTest(const NotNull<std::shared_ptr<ITest>>& test);

    /// The options of all tests, in test order.
    QList<QCommandLineOption> getCommandLineArguments() const;
    /// Every name of those options (aliases too), without dashes.
    QStringList getCommandLineArgumentsString() const;

    /// Adds the URL test; none of the managers may be null.
    void initialize(const std::shared_ptr<ICustomizationManager>& customizationManager,
                    const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager,
                    const std::shared_ptr<ILinksManager>& linksManager);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
