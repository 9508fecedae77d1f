#pragma once

#include "AppFrameworkExport.h"

class QPoint;

namespace Orvane::Util {

/// Moves the mouse pointer to a global screen position. Needs a window
/// system that lets programs warp the pointer (X11 does, offscreen does not).
APPFRAMEWORK_EXPORT void setCursorPosition(const QPoint& position);

} // namespace Orvane::Util
