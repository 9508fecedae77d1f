#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"

#include <QCoreApplication>

#include <algorithm>

namespace Orvane {

namespace {

const QString kSeparator = QStringLiteral("|#|");
constexpr int kMaxCustomColors = 8;

std::shared_ptr<App::IApplicationSettingsManager> settingsManager()
{
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    return app != nullptr ? app->GetSettingsManager() : nullptr;
}

} // namespace

namespace Glimmora {

const std::array<QColor, 72>& paletteColors()
{
    static const std::array<QColor, 72> palette = [] {
        const char* const names[72] = {
            "#ffffff", "#e3e3e3", "#bfbfbf", "#9a9a9a", "#7d7d7d", "#6a6a6a", "#444444", "#2d2d2d", "#000000",
            "#ff0000", "#ff5d00", "#ffc000", "#f3ff00", "#00ff00", "#00ceff", "#0027ff", "#7400ff", "#ff009e",
            "#ffb4b4", "#ffccae", "#ffe9a5", "#fbffa6", "#afffb0", "#9cecff", "#93a4ff", "#d5b2ff", "#ffb4e2",
            "#ff8484", "#ffa774", "#ffd85f", "#f8ff6d", "#6cff6e", "#7ae5ff", "#7388ff", "#bc84ff", "#ff8cd3",
            "#ff5454", "#ff8a47", "#ffce38", "#f6ff3d", "#46ff49", "#42dbff", "#5771ff", "#9842ff", "#e34ba9",
            "#c70000", "#ca4a00", "#cf9c00", "#b7c000", "#03c705", "#0191b4", "#001cb7", "#5a00c5", "#a10064",
            "#760000", "#833000", "#8b6900", "#6f7400", "#007601", "#025b71", "#00106a", "#3c0085", "#62003d",
            "#380000", "#421800", "#493700", "#3e4100", "#003801", "#00303b", "#00093c", "#1e0043", "#390023",
        };
        std::array<QColor, 72> colors;
        for (int i = 0; i < 72; ++i)
            colors[i] = QColor(names[i]);
        return colors;
    }();
    return palette;
}

QStringList loadCustomColors()
{
    const auto settings = settingsManager();
    if (!settings)
        return {};
    return parseCustomColors(settings->GetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, std::string()));
}

QStringList parseCustomColors(const std::string& stored)
{
    return QString::fromStdString(stored).split(kSeparator, Qt::SkipEmptyParts, Qt::CaseSensitive);
}

} // namespace Glimmora

bool appendCustomColor(const QString& name)
{
    QColor color;
    color.setNamedColor(name);
    const auto& palette = Glimmora::paletteColors();
    if (std::find(palette.begin(), palette.end(), color) != palette.end())
        return false;

    QStringList colors = Glimmora::loadCustomColors();
    if (colors.contains(name, Qt::CaseSensitive))
        return false;
    while (colors.size() >= kMaxCustomColors)
        colors.removeLast();
    colors.prepend(name);

    const auto settings = settingsManager();
    if (!settings)
        return false;
    settings->SetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, colors.join(kSeparator).toStdString());
    return true;
}

} // namespace Orvane
