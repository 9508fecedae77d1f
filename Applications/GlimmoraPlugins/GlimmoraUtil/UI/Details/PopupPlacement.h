#pragma once

#include "GlimmoraUtilExport.h"

#include <QPoint>
#include <QRect>

namespace Orvane::Glimmora {

/// Where a colour popup of the rectangle `popup` opens for the point `at`
/// (global): downwards from the point when it fits above the screen's bottom
/// margin, else above the anchor, else at the top of the screen moved left by
/// the anchor's width. Without a screen at the point the primary screen
/// counts.
GLIMMORAUTIL_EXPORT QPoint placeColorPopup(const QPoint& at, const QRect& popup, const QRect& anchor);

} // namespace Orvane::Glimmora
