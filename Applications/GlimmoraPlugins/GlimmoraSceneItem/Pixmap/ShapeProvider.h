#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IShapeProvider.h"
#include "GlimmoraSceneItemExport.h"

#include <memory>

namespace Orvane::Glimmora::GlimmoraSceneItem {

class PixmapItem;

/// The hit outline of a pixmap item, transparent pixels excluded, cached
/// until the next Setup. Large transparent pixmaps and outlines of more than
/// 1000 elements are traced on a 300 x 300 thumbnail: exact tracing of a
/// 24-megapixel mask takes seconds. Deriving classes call Setup after each
/// change of the pixmap and supply GetBoundingRect.
class GLIMMORASCENEITEM_EXPORT ShapeProvider : public virtual IShapeProvider
{
public:
    ShapeProvider(ShapeProvider&& other) noexcept;
    ShapeProvider& operator=(ShapeProvider&& other) noexcept;
    ~ShapeProvider() override;

    virtual bool PixmapIsRectangular() const;
    virtual void Setup();

    const QPainterPath& GetShape() const override;
    QRectF GetItemRect() const override;
    Proc::CropInfo GetRectAdjustment() const override;
    /// Replaces the item's transform and traces the outline again.
    void SetTransform(const QTransform& transform) override;

protected:
    explicit ShapeProvider(PixmapItem* item);

private:
    PixmapItem* item;
    std::unique_ptr<QPainterPath> shape;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
