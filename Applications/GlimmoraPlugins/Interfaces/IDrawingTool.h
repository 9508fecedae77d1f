#pragma once

#include "GlimmoraPluginsIntExport.h"
#include "XylPointer/IRefCountable.h"

#include <QObject>
#include <QPixmap>

#include <string>

class QContextMenuEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintDevice;
class QPaintEvent;

namespace Orvane::Glimmora {

/// One way of handling the mouse on the canvas (a brush, a lasso, the crop
/// frame). The view hands it its input events and lets it paint over the
/// image; each handler returns true when the tool consumed the event.
class GLIMMORAPLUGINSINT_EXPORT IDrawingTool : public QObject, public virtual IRefCountable
{
    Q_OBJECT

public:
    /// The mark a brush cursor carries at its centre. None and Plain draw no
    /// mark.
    enum CursorType
    {
        None = -1,
        Plus = 0,
        Minus = 1,
        Plain = 2,
    };

    /// The drawing tool's name of "no drawer".
    static const std::string EMPTY_DRAWER;

    ~IDrawingTool() override;

    virtual void setActive(bool active) = 0;
    /// Abandons a drawing in progress.
    virtual void cancelDrawing() = 0;
    /// The mouse left the view.
    virtual bool HandleLeaveEvent(QEvent* event) = 0;
    virtual bool HandleKeyPressEvent(QKeyEvent* event) = 0;
    virtual bool HandleKeyReleaseEvent(QKeyEvent* event) = 0;
    virtual bool HandleContextMenuEvent(QContextMenuEvent* event) = 0;
    virtual bool HandleMousePressEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseMoveEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseReleaseEvent(QMouseEvent* event) = 0;
    virtual bool HandleMouseDoubleClickEvent(QMouseEvent* event) = 0;
    /// Paints the tool's overlay; the view calls it with its viewport after
    /// painting itself.
    virtual void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) = 0;
    /// The open image is being replaced or reset.
    virtual void HandleResetWorkspaceController() = 0;
    /// Sets the view's cursor for the tool's current state.
    virtual void updateCursor() = 0;
    virtual QPixmap GetCursorImage(double scale, CursorType type, bool drawOutline) const = 0;
    /// The tool holds changes to discard or apply before the user leaves it.
    virtual bool NeedDiscardChanges() const = 0;

protected:
    IDrawingTool();
};

} // namespace Orvane::Glimmora
