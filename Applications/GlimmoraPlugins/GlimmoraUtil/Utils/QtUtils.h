#pragma once

#include "GlimmoraUtilExport.h"

#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

class QKeyEvent;
class QPainterPath;
class QRect;
class QScreen;
class QWidget;

/// Screens, pixel ratios, pixmap shaping and scaling, plane geometry, the
/// arrow-key test and identifiers, shared by the canvas tools, widgets, scene
/// items and the organiser. Screen, ratio and pixmap functions belong to the
/// GUI thread; geometry and GenerateUuid run anywhere.
namespace Orvane::Glimmora {

/// The first top-level QMainWindow, in QApplication::topLevelWidgets order;
/// null when there is none.
GLIMMORAUTIL_EXPORT const QWidget* GetMainWindow();

/// The screen whose geometry holds the centre of the widget's frame, or the
/// mouse pointer when the widget is null; the primary screen when no screen
/// holds the point.
GLIMMORAUTIL_EXPORT QScreen* GetCurrentScreen(const QWidget* widget);

/// The desktop scaling factor of the widget's screen (see ScreenCache).
GLIMMORAUTIL_EXPORT QPointF GetDpiFactor(const QWidget* widget);

/// devicePixelRatioF of the widget's window.
GLIMMORAUTIL_EXPORT double GetWidgetScreenPixelRatio(const QWidget* widget);

/// devicePixelRatioF of the main window's window; the main window must exist.
GLIMMORAUTIL_EXPORT double GetMainWindowScreenPixelRatio();

/// The pixmap with its corners rounded by the radii in pixels; transparent
/// outside.
GLIMMORAUTIL_EXPORT QPixmap GetRoundedPixmap(const QPixmap& pixmap, double xRadius, double yRadius);

/// The pixmap cut to the shape; transparent outside.
GLIMMORAUTIL_EXPORT QPixmap GetShapedPixmap(const QPixmap& pixmap, const QPainterPath& clipShape);

/// The pixmap resized by the factors through the processing framework's
/// resizer, each side cut toward zero; factors within 0.00001 of 1 give the
/// pixmap itself without any work.
GLIMMORAUTIL_EXPORT QPixmap Scale(const QPixmap& pixmap, const QPointF& factors);

/// The point turned about the centre; with y pointing down a positive angle
/// (degrees) turns clockwise.
GLIMMORAUTIL_EXPORT QPointF RotatePoint(const QPointF& point, double angle, const QPointF& center);

/// The point moved by the distance along the direction; a zero direction
/// leaves the point where it is.
GLIMMORAUTIL_EXPORT QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction);

/// Clamps the point in place into 0 ... width - 1 by 0 ... height - 1 of the
/// rectangle (its position is not used) and returns it.
GLIMMORAUTIL_EXPORT QPoint& MoveToRectBorder(QPoint& point, const QRect& rect);

/// Whether the event is a plain arrow key: Left, Up, Right or Down with no
/// modifier or only the keypad's.
GLIMMORAUTIL_EXPORT bool IsArrowMoveEvent(const QKeyEvent* event);

/// A new random identifier: 8-4-4-4-12 lower-case hexadecimal digits, no
/// braces.
GLIMMORAUTIL_EXPORT QString GenerateUuid();

} // namespace Orvane::Glimmora
