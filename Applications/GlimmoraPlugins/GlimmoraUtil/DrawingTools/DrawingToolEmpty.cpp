#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"

namespace Orvane::Glimmora {

boost::intrusive_ptr<IDrawingTool>
DrawingToolEmpty::Create(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
{
    return boost::intrusive_ptr<IDrawingTool>(new DrawingToolEmpty(view, drawer));
}

DrawingToolEmpty::DrawingToolEmpty(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
    : DrawingTool(view, drawer)
{
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
}

DrawingToolEmpty::~DrawingToolEmpty() = default;

void DrawingToolEmpty::cancelDrawing()
{
}

bool DrawingToolEmpty::HandleKeyPressEvent(QKeyEvent*)
{
    return false;
}

bool DrawingToolEmpty::HandleMousePressEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseMoveEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseReleaseEvent(QMouseEvent*)
{
    return true;
}

bool DrawingToolEmpty::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

void DrawingToolEmpty::HandlePaintEvent(QPaintEvent*, QPaintDevice*)
{
}

void DrawingToolEmpty::updateCursor()
{
    UpdateCursorImpl(QCursor(Qt::ArrowCursor));
}

bool DrawingToolEmpty::NeedDiscardChanges() const
{
    return false;
}

} // namespace Orvane::Glimmora
