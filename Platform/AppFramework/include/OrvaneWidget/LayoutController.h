#pragma once

#include "OrvaneWidgetExport.h"

class QWidget;

namespace Orvane::Util {

/// Lets the style sheet lay out a widget's layout. A hidden child
/// (Orvane::Util::LayoutController, object name "layoutController") takes the
/// properties "layoutMargins" ("8" or "left,top,right,bottom"),
/// "layoutSpacing" (pixels) and "layoutAlignment" (names of Qt::AlignmentFlag
/// joined by "|", such as "AlignLeft|AlignTop") and applies them to the
/// widget's layout, also to a layout set later:
/// @code
/// Util::installLayoutController(panel);
/// // #panel > Orvane--Util--LayoutController { qproperty-layoutMargins: "12,8,12,8"; qproperty-layoutSpacing: 6; }
/// @endcode
/// Installing twice installs once.
ORVANEWIDGET_EXPORT void installLayoutController(QWidget* widget);

} // namespace Orvane::Util
