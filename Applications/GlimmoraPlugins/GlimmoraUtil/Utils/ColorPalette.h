#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>

#include <array>

namespace Orvane::Glimmora {

/// The fixed colours of the colour pickers and the translucent colours of the
/// pipette views.
struct GLIMMORAUTIL_EXPORT ColorPalette
{
    static constexpr int ROWS = 8;
    static constexpr int COLUMNS = 9;

    /// Row by row: greys from white to black, then nine hues (red, orange,
    /// amber, yellow, green, sky blue, blue, violet, magenta) saturated, three
    /// tints from the lightest and three shades to the darkest.
    static const std::array<QColor, ROWS * COLUMNS> COLORS;

    /// Black at alpha 1 and 1 / (1 - its alpha), which the pipette views
    /// multiply into colour values to undo the veil they lay over the screen.
    static const QColor VEIL;
    static const double VEIL_FACTOR;
    /// The shade of the pixel-grid pipette view.
    static const QColor GRID_SHADE;
};

} // namespace Orvane::Glimmora
