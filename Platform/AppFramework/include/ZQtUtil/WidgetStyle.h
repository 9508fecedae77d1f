#pragma once

#include "AppFrameworkExport.h"

#include <QString>

class QWidget;

namespace Orvane::Util {

/// Applies the style sheet in force to the widget again, at once: when it
/// returns, every matching rule has been applied, its "qproperty-"
/// declarations included. Style sheets do not follow a dynamic property's
/// change by themselves.
APPFRAMEWORK_EXPORT void repolishWidget(QWidget* widget);

/// Sets the dynamic property that style-sheet selectors look at, then
/// re-polishes the widget so that the rules for the new value apply.
/// @code
/// Util::ApplyWidgetStyle(button, "active", "state"); // QPushButton[state="active"] { ... }
/// @endcode
APPFRAMEWORK_EXPORT void ApplyWidgetStyle(QWidget* widget, const QString& value, const char* propertyName);

/// Window-system touches that a style sheet cannot give a window, such as
/// rounded corners of a popup that asks for them with the dynamic property
/// "roundedEdges". The X11 and Wayland window managers draw their own
/// frames and take no such request, so here it leaves the window as it is.
class APPFRAMEWORK_EXPORT FixWidgetStyle
{
public:
    static void Apply(QWidget* window);
};

} // namespace Orvane::Util
