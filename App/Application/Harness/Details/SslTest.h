#pragma once

#include "App/Application/Harness/ITest.h"
#include "ApplicationExport.h"

namespace Orvane::App {

/// "test-ssl-disable" / "test-ssl-enable" (aliases "ssl-disable",
/// "ssl-enable"): the framework's preferred URL scheme, set as soon as the
/// harness takes the test. Both at once throw std::invalid_argument.
class APPLICATION_EXPORT SslTest : public virtual ITest
{
public:
    ~SslTest() override;
    void onRegistered(const QCommandLineParser& parser) override;
    void onStartup(const QCommandLineParser& parser) override;
    QList<QCommandLineOption> getCommandLineArguments() const override;
};

} // namespace Orvane::App
