#pragma once

#include "GlimmoraUtilExport.h"

#include "ZQtUtil/AlertBox.h"

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QLayout;
class QPainterPath;
class QToolButton;
class QRect;
class QScreen;
class QWidget;

namespace Orvane::Proc {
class IDataVideo;
class IImageMetadata;
} // namespace Orvane::Proc

namespace Orvane::Glimmora {
class IScene;
}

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

/// The pixmap of a frame a resizer has just made and nothing else writes
/// into: a BGRA frame lends its memory to the pixmap, which keeps the frame
/// alive, instead of a copy; other formats are copied as
/// Util::ImageUtils::FrameToPixmap does. `alpha` false keeps an opaque
/// picture in Qt's opaque layout. Null frame, null pixmap.
GLIMMORAUTIL_EXPORT QPixmap ResizedFramePixmap(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool alpha);

/// The point turned about the centre; with y pointing down a positive angle
/// (degrees) turns clockwise.
GLIMMORAUTIL_EXPORT QPointF RotatePoint(const QPointF& point, double angle, const QPointF& center);

/// The point moved by the distance along the direction; a zero direction
/// leaves the point where it is.
GLIMMORAUTIL_EXPORT QPointF ShiftPoint(const QPointF& point, double distance, const QPointF& direction);

/// Clamps the point in place into 0 ... width - 1 by 0 ... height - 1 of the
/// rectangle (its position is not used) and returns it.
GLIMMORAUTIL_EXPORT QPoint& MoveToRectBorder(QPoint& point, const QRect& rect);

/// The centre of the part of the scene that its first view shows, as
/// fractions of the scene's background rectangle: (0.5, 0.5) when the view
/// is centred on the background. A scene without a view or with an empty
/// background answers (0.5, 0.5).
GLIMMORAUTIL_EXPORT QPointF GetVisibleCenter(IScene* scene);

/// Whether the event is a plain arrow key: Left, Up, Right or Down with no
/// modifier or only the keypad's.
GLIMMORAUTIL_EXPORT bool IsArrowMoveEvent(const QKeyEvent* event);

/// A new random identifier: 8-4-4-4-12 lower-case hexadecimal digits, no
/// braces.
GLIMMORAUTIL_EXPORT QString GenerateUuid();

class GlimmoraAlertBox;

/// Gives the box the editor's look: no maximise button, the level's icon of
/// the theme, the listed buttons (in order, translated and styled; buttons
/// other than Save, Save As..., Yes, No, Cancel, Discard, Apply and Reset are
/// skipped), wider spacing with more than two buttons, and a hidden button
/// that Escape and the close button press when buttons were listed. `escape`
/// becomes the escape button when the box has it as a standard button.
/// The result runs the box and answers the listed button clicked, else what
/// the box's Exec answered; it is valid while the box lives.
GLIMMORAUTIL_EXPORT std::function<QMessageBox::StandardButton()>
StyleAlertBox(GlimmoraAlertBox& box, std::vector<QMessageBox::StandardButton> buttons,
              QMessageBox::StandardButton escape);

/// Every image file in the folder and below it: the folder's own files first,
/// then its subfolders' depth first. Hidden entries are skipped, and a
/// folder reached again through a link is walked once.
GLIMMORAUTIL_EXPORT QList<QString> ChooseFilesFromDirectory(const QString& folder);

/// Asks for image files and folders, starting in the purpose's remembered
/// folder, which becomes the folder of the first entry chosen. Chosen folders
/// give their images; entries that are no openable image are dropped. Empty
/// when cancelled.
GLIMMORAUTIL_EXPORT QList<QString> ChooseFilesFromFilesystem(QPointer<QWidget> parent, const std::string& purpose,
                                                             bool addAllFilesFilter);

/// Asks for a folder, remembered for the purpose, and gives all images below
/// it. Empty when cancelled.
GLIMMORAUTIL_EXPORT QList<QString> ChooseFilesFromDirectoryFromFilesystem(QPointer<QWidget> parent,
                                                                          const std::string& purpose);

/// The folder remembered for the purpose (the setting of the purpose key
/// followed by "Path"), the pictures folder when none is; the application
/// store's edition always answers its own folder under the pictures.
GLIMMORAUTIL_EXPORT QString GetRecentDirectory(const std::string& purpose);

/// Remembers the folder for the purpose.
GLIMMORAUTIL_EXPORT void SaveDirPath(const QString& folder, const std::string& purpose);

/// The organisation's and product's folder under the user's pictures, with
/// "/" separators and a trailing "/"; made if missing.
GLIMMORAUTIL_EXPORT QString DefaultPicturesDirectory();

/// When the photo was taken, from its metadata's file time; now when the
/// metadata holds none, an invalid value when it holds another form than
/// "yyyy:MM:dd HH:mm:ss".
GLIMMORAUTIL_EXPORT QDateTime GetFileDateTime(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);

/// Asks whether to overwrite a file: Save As... (QMessageBox::SaveAll, choose
/// another name), Yes (overwrite), No; anything else means the user closed
/// the question.
GLIMMORAUTIL_EXPORT QMessageBox::StandardButton ShowOverwriteFileDialog(QWidget* parent);

/// The key of the event whatever the keyboard layout: `key` as Qt reports it,
/// `nativeVirtualKey` the Windows virtual-key code of the physical key (see
/// NativeVirtualKey). Letters and digits give their Latin key.
GLIMMORAUTIL_EXPORT Qt::Key QtKeyCode(int key, unsigned nativeVirtualKey);

/// Empties the layout, nested layouts included. With `deleteWidgets` false
/// the widgets survive without a parent and belong to the caller.
GLIMMORAUTIL_EXPORT void ClearLayout(QLayout* layout, bool deleteWidgets);

/// Gives the view a plain styled delegate, so that style sheets reach its
/// items.
GLIMMORAUTIL_EXPORT void MakeItemViewDesignable(QAbstractItemView* view);

/// A transparent icon of the small-icon size, so that menu texts line up
/// with those of actions that have icons. The main window must exist.
GLIMMORAUTIL_EXPORT void AddStubIconToMenuAction(QAction* action);

/// Draws the button's text alone, aligned so.
GLIMMORAUTIL_EXPORT void AlignToolButtonText(QToolButton* button, Qt::Alignment alignment);

} // namespace Orvane::Glimmora
