#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QPoint>

class QScreen;

namespace Orvane::Glimmora {

/// The overlay with which the pipettes' views cover the screens: black at
/// alpha 1 of 255, so that they receive the mouse while the screen shows
/// through, dimmed by 254/255.
GLIMMORAUTIL_EXPORT QColor pipetteOverlayColor();

/// Undoes the overlay's dimming of a grabbed pixel: each channel times
/// 255/254, limited to 1 (a pixel that did not pass under the overlay).
GLIMMORAUTIL_EXPORT QColor compensateOverlay(const QColor& grabbed);

/// The screen's pixel at `devicePoint` (global, in device pixels) as it
/// shows under the overlay, compensated.
GLIMMORAUTIL_EXPORT QColor readScreenPixel(QScreen* screen, const QPoint& devicePoint);

} // namespace Orvane::Glimmora
