#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolCropBase.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Orvane::Glimmora {

DrawingToolCropBase::DrawingToolCropBase(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
    : DrawingToolFrame(view, std::move(drawer))
{
    outsideColor = QColor(56, 56, 56, 153);
    // Set before the registrations: the panel already shows the whole image.
    SetFrameArea(GetImageRect());
    using Ids = GlimmoraCropBase::IObjectsConnectorID;
    Util::ObjectsConnector::registerReceiver(Ids::CROP_APPLY, this, SLOT(DoCrop()), false);
    Util::ObjectsConnector::registerReceiver(Ids::CROP_AREA_CHANGED, this, SLOT(OnCropAreaChanged(const QRect&)),
                                             false);
    Util::ObjectsConnector::registerEmitter(Ids::CROP_AREA_CHANGED, this, SIGNAL(areaChanged(const QRect&)), false);
}

DrawingToolCropBase::~DrawingToolCropBase() = default;

bool DrawingToolCropBase::HandleKeyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ApplyCrop();
        return true;
    }
    return DrawingToolFrame::HandleKeyPressEvent(event);
}

void DrawingToolCropBase::HandlePaintEvent(QPaintEvent* event, QPaintDevice* device)
{
    DrawingToolFrame::HandlePaintEvent(event, device);

    const QRect grid = view.mapFromScene(QRectF(GetFrameArea())).boundingRect();
    if (grid.width() <= 32 || grid.height() <= 32)
        return;
    QPainter painter(device);
    QPen pen(QBrush(Qt::white), 1.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({5, 5});
    painter.setPen(pen);
    const auto atLeastZero = [](int value) { return std::max(0, value); };
    for (int i = 1; i <= 2; ++i) {
        const int y = atLeastZero(grid.top() + i * grid.height() / 3 - 1);
        painter.drawLine(grid.left(), y, atLeastZero(grid.left() + grid.width() - 1), y);
        const int x = atLeastZero(grid.left() + i * grid.width() / 3 - 1);
        painter.drawLine(x, grid.top(), x, atLeastZero(grid.top() + grid.height() - 1));
    }
}

void DrawingToolCropBase::OnAreaChangedInternal(const QRect& area)
{
    emit areaChanged(area);
}

void DrawingToolCropBase::OnCropAreaChanged(const QRect& rect)
{
    ChangeAreaInternal(rect);
}

void DrawingToolCropBase::DoCrop()
{
    ApplyCrop();
}

} // namespace Orvane::Glimmora
