#include "App/Application/Harness/Details/SslTest.h"

#include "ZQtUtil/DefaultSslUsage.h"

#include <QCommandLineParser>

#include <stdexcept>

namespace Orvane::App {

namespace {

const QCommandLineOption& SslDisableOption()
{
    static const QCommandLineOption option({QStringLiteral("test-ssl-disable"), QStringLiteral("ssl-disable")},
                                           QStringLiteral("Use http when possible"));
    return option;
}

const QCommandLineOption& SslEnableOption()
{
    static const QCommandLineOption option({QStringLiteral("test-ssl-enable"), QStringLiteral("ssl-enable")},
                                           QStringLiteral("Use https when possible"));
    return option;
}

} // namespace

SslTest::~SslTest() = default;

void SslTest::onRegistered(const QCommandLineParser& parser)
{
    const bool disable = parser.isSet(SslDisableOption());
    const bool enable = parser.isSet(SslEnableOption());
    if (disable && enable)
        throw std::invalid_argument("Invalid options combination: test-ssl-disable and test-ssl-enable");
    if (disable)
        Util::SetDefaultSslUsage(false);
    if (enable)
        Util::SetDefaultSslUsage(true);
}

void SslTest::onStartup(const QCommandLineParser&)
{
}

QList<QCommandLineOption> SslTest::getCommandLineArguments() const
{
    return {SslDisableOption(), SslEnableOption()};
}

} // namespace Orvane::App
