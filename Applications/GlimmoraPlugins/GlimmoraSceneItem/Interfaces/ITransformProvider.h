#pragma once

class QGraphicsScene;
class QPointF;

namespace Orvane::PhotoCore {
class ScaleType;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

class IShapeProvider;

/// Where a picture item stands: its outline, scene, position, scale and turn.
class ITransformProvider
{
public:
    virtual ~ITransformProvider() = default;
    virtual const IShapeProvider& GetShapeProvider() const = 0;
    virtual const QGraphicsScene& GetScene() const = 0;
    virtual QPointF GetPosition() const = 0;
    virtual PhotoCore::ScaleType GetScale() const = 0;
    virtual double GetRotation() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
