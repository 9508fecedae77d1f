#pragma once

class QPainterPath;
class QRectF;
class QTransform;

namespace Orvane::Proc {
struct CropInfo;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The outline of a picture item in its own and in transformed coordinates.
class IShapeProvider
{
public:
    virtual ~IShapeProvider() = default;
    virtual const QPainterPath& GetShape() const = 0;
    virtual QRectF GetItemRect() const = 0;
    virtual QRectF GetBoundingRect() const = 0;
    virtual Proc::CropInfo GetRectAdjustment() const = 0;
    virtual void SetTransform(const QTransform& transform) = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
