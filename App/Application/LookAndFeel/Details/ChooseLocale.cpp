#include "App/Application/LookAndFeel/Details/ChooseLocale.h"

#include <QLocale>

#include <algorithm>

namespace Orvane::App {

namespace {

const char* const kUnknownLocale = "unknown";
const char* const kFallbackLocale = "en_US";

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Portuguese translations are Brazilian; Chinese ones are simplified for
// mainland China and traditional for everyone else.
std::string MapSystemName(const std::string& name)
{
    if (StartsWith(name, "pt"))
        return "pt_BR";
    if (StartsWith(name, "zh_CN"))
        return "zh_CN";
    if (StartsWith(name, "zh"))
        return "zh_TW";
    return name;
}

} // namespace

std::string ChooseLocale(const std::string& requested, const std::list<std::string>& available,
                         const QStringList& systemLanguages, const std::string& defaultLocale)
{
    if (!requested.empty() && requested != kUnknownLocale
        && std::find(available.begin(), available.end(), requested) != available.end())
        return requested;

    const std::string fallback =
        defaultLocale.empty() || defaultLocale == kUnknownLocale ? std::string(kFallbackLocale) : defaultLocale;

    for (const QString& language : systemLanguages) {
        const std::string name = MapSystemName(QLocale(language).name().toStdString());
        for (const std::string& code : available) {
            if (StartsWith(code, name))
                return code;
        }
    }
    return fallback;
}

} // namespace Orvane::App
