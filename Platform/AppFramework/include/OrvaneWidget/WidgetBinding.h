#pragma once

#include "OrvaneWidgetExport.h"

#include <QPalette>
#include <QString>
#include <QVariant>

class QAbstractButton;
class QAbstractSlider;
class QLabel;
class QSpinBox;
class QWidget;

namespace Orvane {
class ZLabel;
}

namespace Orvane::Util {

/// Keeps a slider and a number field on one value: moving either moves the
/// other (ranges are the caller's to set alike).
ORVANEWIDGET_EXPORT void bindWidgets(QAbstractSlider* slider, QSpinBox* spinBox);
/// Makes a caption part of its check box or radio button: a left click on
/// the label toggles the button, and the label becomes clickable. A click on
/// a link inside the label only activates the link.
ORVANEWIDGET_EXPORT void bindWidgets(ZLabel* label, QAbstractButton* button);

/// Sets a property and re-polishes the widget, so that style-sheet rules on
/// the property take effect at once.
ORVANEWIDGET_EXPORT void applyProperty(QWidget* widget, const char* name, const QVariant& value);

/// Gives the widget's palette back the application's colour of `role` for
/// every group, so that a colour a style sheet or a parent put there no
/// longer shows (QPalette::Light by default, which framed widgets draw with).
ORVANEWIDGET_EXPORT void resetPaletteLightColorRole(QWidget* widget, QPalette::ColorRole role = QPalette::Light);

} // namespace Orvane::Util
