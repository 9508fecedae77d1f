#include "App/Application/Harness/Details/DummytTestLocales.h"

#include "App/Application/LookAndFeel/ILookAndFeelManager.h"

#include <QCommandLineParser>

#include <algorithm>
#include <set>

namespace Orvane::App {

namespace {

const QCommandLineOption& CustomLocalesOption()
{
    static const QCommandLineOption option(
        QStringLiteral("test-custom-locales"), QStringLiteral("Set locales: en_US,ru_RU"), QStringLiteral("locales"),
        QStringLiteral("en_US,de_DE,ru_RU,es_ES,fr_FR,it_IT,ja_JP,nl_NL,pl_PL,pt_BR,tr_TR,ko_KR,zh_CN,zh_TW"));
    return option;
}

} // namespace

DummytTestLocales::~DummytTestLocales() = default;

void DummytTestLocales::onRegistered(const QCommandLineParser&)
{
}

void DummytTestLocales::onStartup(const QCommandLineParser&)
{
}

QList<QCommandLineOption> DummytTestLocales::getCommandLineArguments() const
{
    return {CustomLocalesOption()};
}

std::list<std::string>
DummytTestLocales::getLocales(const QCommandLineParser& parser,
                              const std::shared_ptr<ILookAndFeelManager>& lookAndFeelManager) const
{
    std::set<std::string> requested;
    for (const QString& part : parser.value(CustomLocalesOption()).split(QLatin1Char(','), Qt::KeepEmptyParts))
        requested.insert(part.toStdString());

    std::list<std::string> result = lookAndFeelManager->GetLocales();
    result.remove_if([&requested](const std::string& locale) { return requested.count(locale) == 0; });
    std::stable_partition(result.begin(), result.end(), [](const std::string& locale) {
        return locale == "ru_RU" || locale == "de_DE" || locale == "en_US";
    });
    return result;
}

} // namespace Orvane::App
