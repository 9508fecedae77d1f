#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>

#include <boost/intrusive_ptr.hpp>

#include <memory>

class QGraphicsView;
class QPainter;

namespace Orvane::PhotoCore {
class SettingsBrush;
}

namespace Orvane::Glimmora {

/// The base of the editor's canvas tools: default answers to the view's
/// events, the reference count, the view and the drawer of the open image,
/// and the round brush cursor with its plus or minus mark. A tool derives
/// from it and overrides the handlers it needs:
/// @code
/// class Eraser : public DrawingTool {
///     void updateCursor() override { setTypedCursor(Minus, true); }
///     ...
/// };
/// @endcode
/// The view calls the handlers; a tool touches only the viewport's cursor,
/// mouse tracking, repaints, the drag mode and the transform. GUI thread only.
class GLIMMORAUTIL_EXPORT DrawingTool : public IDrawingTool
{
    Q_OBJECT
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    ~DrawingTool() override;

    void setActive(bool active) override;
    bool HandleLeaveEvent(QEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    void HandleResetWorkspaceController() override;
    /// The brush cursor at the scale (the screen's factor) times the zoom.
    /// Type None always renders afresh and leaves the cached cursor alone.
    /// Throws std::logic_error when the drawer has no brush.
    QPixmap GetCursorImage(double scale, CursorType type, bool withBrush) const override;
    bool NeedDiscardChanges() const override;

    /// The zoom of the canvas: the horizontal scale of the view's transform.
    virtual double GetScaleFactor() const;
    /// Fills the brush disc; transparent here.
    virtual QColor GetCursorFillColor() const;

protected:
    DrawingTool(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer);

    /// Throws std::logic_error when the drawer has no brush.
    boost::intrusive_ptr<const PhotoCore::SettingsBrush> GetSettings() const;
    /// The view scrolls by hand, and its hand cursor must stay.
    bool DragModeActivated() const;
    void SetMouseTracking(bool on);
    void setCursor(Qt::CursorShape shape);
    /// The brush cursor for the current brush, zoom and screen.
    void setTypedCursor(CursorType type, bool withBrush);
    /// Puts the cursor on the viewport, a pixmap cursor scaled for the screen.
    void UpdateCursorImpl(const QCursor& cursor);

    QGraphicsView& view;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer;

private slots:
    void OnScreenDpiChanged();
    void OnBeforeResetWorkspaceController();

private:
    struct CursorState;

    void DrawBrushCursor(QPainter& painter, int side) const;
    void DrawTypedCursor(QPainter& painter, CursorType type, int side) const;

    RefCountImpl m_refCount;
    std::unique_ptr<CursorState> cursorState;
};

} // namespace Orvane::Glimmora
