#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "TestSupport/Editor/FakeCoreDrawer.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPaintEvent>

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// A view that shows the scene rectangle of an image at a fixed zoom from the
/// top-left corner, without frame or scroll bars, so that a viewport point
/// (x, y) is the scene point (x, y) / zoom; and that lets the current tool
/// paint over itself as the workspace's view does.
class ToolTestView : public QGraphicsView
{
public:
    ToolTestView(double width, double height, double zoom, QSize viewport)
    {
        setScene(&scene);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        scene.setSceneRect(0, 0, width, height);
        setTransform(QTransform::fromScale(zoom, zoom));
        resize(viewport);
    }

    boost::intrusive_ptr<Glimmora::IDrawingTool> tool;
    QGraphicsScene scene;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QGraphicsView::paintEvent(event);
        if (tool)
            tool->HandlePaintEvent(event, viewport());
    }
};

/// A left-button mouse event at the viewport point.
inline QMouseEvent ToolMouseEvent(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(type, QPointF(point), button, type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
}

} // namespace Orvane::Testing
