#pragma once

#include "App/Application/Harness/ITest.h"
#include "ApplicationExport.h"

#include <list>
#include <memory>
#include <string>

namespace Orvane::App {

class ILookAndFeelManager;

/// "test-custom-locales": the locales the URL test covers.
/// Keeps the product's historic spelling "Dummyt": the harness's tests are known by these class names.
class APPLICATION_EXPORT DummytTestLocales : public virtual ITest
{
public:
    ~DummytTestLocales() override;
    void onRegistered(const QCommandLineParser& parser) override;
    void onStartup(const QCommandLineParser& parser) override;
    QList<QCommandLineOption> getCommandLineArguments() const override;

    /// The requested locales that the look-and-feel manager has, in its
    /// order, with "ru_RU", "de_DE" and "en_US" moved to the front.
    std::list<std::string> getLocales(const QCommandLineParser& parser,
                                      const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager) const;
};

} // namespace Orvane::App
