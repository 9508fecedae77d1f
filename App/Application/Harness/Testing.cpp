#include "App/Application/Harness/Testing.h"

#include "App/Application/Harness/Details/SegfaultTest.h"
#include "App/Application/Harness/Details/SslTest.h"
#include "App/Application/Harness/Details/UrlTest.h"
#include "App/Application/Harness/ITest.h"
#include "App/Application/Lifetime/ILifetimeManager.h"
#include "App/Application/Lifetime/ILifetimeObserver.h"
#include "ZQtUtil/AlertBox.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <list>

namespace Orvane::App {

namespace {

const QCommandLineOption& HelpOption()
{
    static const QCommandLineOption option(QStringLiteral("test-help"), QStringLiteral("Show help for test options"));
    return option;
}

QList<QCommandLineOption> OptionsOf(const std::list<NotNull<std::shared_ptr<ITest>>>& tests)
{
    QList<QCommandLineOption> options;
    for (const auto& test : tests)
        options += test->getCommandLineArguments();
    return options;
}

// A parser that has read the process's command line with the options of the
// tests; options of others and positional arguments are skipped.
std::unique_ptr<QCommandLineParser> ParseCommandLine(const std::list<NotNull<std::shared_ptr<ITest>>>& tests)
{
    auto parser = std::make_unique<QCommandLineParser>();
    parser->addOptions(OptionsOf(tests));
    parser->parse(QCoreApplication::arguments());
    return parser;
}

/// "test-help": a box listing every test option.
class TestHelp : public virtual ITest
{
public:
    explicit TestHelp(const Testing* testing) : testing(testing) {}

    void onRegistered(const QCommandLineParser&) override {}

    void onStartup(const QCommandLineParser& parser) override
    {
        if (!parser.isSet(HelpOption()))
            return;
        QString text;
        for (const QCommandLineOption& option : testing->getCommandLineArguments())
            text += QStringLiteral("--") + option.names().first() + QLatin1Char(' ') + option.description()
                    + QLatin1Char('\n');
        Util::AlertBox box(Util::AlertBox::Information, QString(), text, QMessageBox::Ok, nullptr,
                           Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.Exec();
    }

    QList<QCommandLineOption> getCommandLineArguments() const override { return {HelpOption()}; }

private:
    const Testing* testing;
};

} // namespace

struct Testing::Impl : public virtual ILifetimeObserver
{
    explicit Impl(const std::shared_ptr<ILifetimeManager>& manager) : lifetimeManager(manager)
    {
        lifetimeManager->RegisterEventHandler(this);
    }

    ~Impl() override
    {
        lifetimeManager->UnregisterEventHandler(this);
        while (!tests.empty())
            tests.pop_front();
    }

    void onStarted() override
    {
        // Tests added from a hook wait for no start of their own.
        const std::list<NotNull<std::shared_ptr<ITest>>> current = tests;
        const std::unique_ptr<QCommandLineParser> parser = ParseCommandLine(current);
        for (const auto& test : current)
            test->onStartup(*parser);
    }

    void onQuitRequested(const std::function<void()>&) override {}
    void onQuitting() override {}

    NotNull<std::shared_ptr<ILifetimeManager>> lifetimeManager;
    std::list<NotNull<std::shared_ptr<ITest>>> tests;
};

Testing::Testing(const std::shared_ptr<ILifetimeManager>& lifetimeManager)
    : m_impl(std::make_unique<Impl>(lifetimeManager))
{
    addTest(std::shared_ptr<ITest>(std::make_shared<TestHelp>(this)));
    addTest(std::shared_ptr<ITest>(std::make_shared<SslTest>()));
    addTest(std::shared_ptr<ITest>(std::make_shared<SegfaultTest>()));
}

Testing::~Testing() = default;

void Testing::addTest(const NotNull<std::shared_ptr<ITest>>& test)
{
    m_impl->tests.push_back(test);
    const std::unique_ptr<QCommandLineParser> parser = ParseCommandLine(m_impl->tests);
    test->onRegistered(*parser);
}

QList<QCommandLineOption> Testing::getCommandLineArguments() const
{
    return OptionsOf(m_impl->tests);
}

QStringList Testing::getCommandLineArgumentsString() const
{
    QStringList names;
    for (const QCommandLineOption& option : getCommandLineArguments())
        names += option.names();
    return names;
}

void Testing::initialize(const std::shared_ptr<ICustomizationManager>& customizationManager,
                         const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager,
                         const std::shared_ptr<ILinksManager>& linksManager)
{
    addTest(std::shared_ptr<ITest>(std::make_shared<UrlTest>(customizationManager, lookAndFeelManager, linksManager)));
}

} // namespace Orvane::App
