#pragma once

#include "App/Application/Harness/ITest.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

class ICustomizationManager;
class ILookAndFeelManager;
class ILinksManager;

/// The product's links under test:
/// - "test-dump-urls": writes every link of every selected locale
///   ("test-custom-locales") to "<module>-url-dump.csv" in the application's
///   local data folder, lines "locale;key;url;";
/// - "test-open-urls": writes the file too, then opens its URLs one after
///   another ("test-open-urls-delay" ms apart, the first 10 s after the start);
/// - "test-log-urls=<file>": every http(s) URL the application opens from
///   then on is written to the file instead of being opened.
class APPLICATION_EXPORT UrlTest : public virtual ITest
{
public:
    /// None of the managers may be null (std::logic_error).
    UrlTest(const std::shared_ptr<ICustomizationManager>& customizationManager,
            const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager,
            const std::shared_ptr<ILinksManager>& linksManager);
    ~UrlTest() override;

    UrlTest(const UrlTest&) = delete;
    UrlTest& operator=(const UrlTest&) = delete;

    void onRegistered(const QCommandLineParser& parser) override;
    void onStartup(const QCommandLineParser& parser) override;
    QList<QCommandLineOption> getCommandLineArguments() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
