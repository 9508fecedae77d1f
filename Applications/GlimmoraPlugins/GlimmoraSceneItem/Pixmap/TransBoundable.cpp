#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/TransBoundable.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IShapeProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/ITransformProvider.h"
#include "Applications/PhotoCore/Core/ScaleType.h"
#include "ParamCore/CropInfo.h"

#include <QColor>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QRegion>

namespace Orvane::Glimmora::GlimmoraSceneItem {

struct TransBoundable::State
{
    const ITransformProvider* provider = nullptr;
    QPainterPath regionPath;
    QRectF boundRect;
    bool valid = false;
};

TransBoundable::TransBoundable(const ITransformProvider* provider) : state(std::make_unique<State>())
{
    state->provider = provider;
}

TransBoundable::~TransBoundable() = default;

QColor TransBoundable::GetPadColor() const
{
    return Qt::transparent;
}

bool TransBoundable::IsInside() const
{
    const QRectF sceneRect = state->provider->GetScene().sceneRect();
    if (state->valid)
        return sceneRect.contains(state->boundRect);
    state->valid = true;

    const IShapeProvider& shapes = state->provider->GetShapeProvider();
    const QPainterPath& outline = shapes.GetShape();
    const QPointF centre = outline.boundingRect().center();
    const QPointF position = state->provider->GetPosition();
    // The outline turns about its own centre and stands at the item's place.
    QTransform turn;
    turn.rotate(state->provider->GetRotation());
    turn.translate(-centre.x(), -centre.y());
    const QPainterPath placed = turn.map(outline).translated(centre.x() + position.x(), centre.y() + position.y());

    state->regionPath = sceneRect.contains(placed.boundingRect()) ? QPainterPath() : placed;
    const Proc::CropInfo crop = shapes.GetRectAdjustment();
    state->boundRect =
        placed.boundingRect().adjusted(-double(crop.left), -double(crop.top), double(crop.right), double(crop.bottom));
    return sceneRect.contains(state->boundRect);
}

bool TransBoundable::HasRegion() const
{
    return state->regionPath.elementCount() > 0;
}

QRegion TransBoundable::GetRegion() const
{
    if (IsInside())
        return QRegion();
    return QRegion(state->regionPath.toFillPolygon().toPolygon(), Qt::OddEvenFill);
}

QRectF TransBoundable::GetTransBoundRect() const
{
    return state->boundRect;
}

void TransBoundable::Update()
{
    state->valid = false;
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
