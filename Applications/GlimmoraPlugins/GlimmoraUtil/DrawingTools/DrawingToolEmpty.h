#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingTool.h"

namespace Orvane::Glimmora {

/// The tool that does nothing: an arrow cursor; presses, moves and releases
/// consumed so that they reach neither the scene nor its items; double clicks
/// and keys left to the view. Tools that need only some events derive from it.
/// Create is a tool creator of a paint mode as it stands.
class GLIMMORAUTIL_EXPORT DrawingToolEmpty : public DrawingTool
{
public:
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer);
    ~DrawingToolEmpty() override;

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;
    bool NeedDiscardChanges() const override;

protected:
    DrawingToolEmpty(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer);
};

} // namespace Orvane::Glimmora
