#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/ShapeProvider.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/PixmapItem.h"
#include "ParamCore/CropInfo.h"

#include <QBitmap>
#include <QGraphicsPixmapItem>
#include <QPainterPath>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {

constexpr int64_t ExactOutlineMostPixels = 4000000;
constexpr int ExactOutlineMostElements = 1000;
constexpr int OutlineThumbnailSide = 300;

/// The outline traced on a thumbnail, stretched back to the pixmap's size.
QPainterPath ThumbnailOutline(const QPixmap& pixmap)
{
    QGraphicsPixmapItem thumbnail(
        pixmap.scaled(OutlineThumbnailSide, OutlineThumbnailSide, Qt::KeepAspectRatio, Qt::FastTransformation));
    thumbnail.setShapeMode(QGraphicsPixmapItem::MaskShape);
    const QPainterPath outline = thumbnail.shape().simplified();
    const QRectF bounds = outline.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return outline;
    return QTransform::fromScale(pixmap.width() / bounds.width(), pixmap.height() / bounds.height()).map(outline);
}

/// Restores the item's shape mode however tracing ends.
class ShapeModeRestorer
{
public:
    explicit ShapeModeRestorer(QGraphicsPixmapItem& item) : m_item(item), m_mode(item.shapeMode()) {}
    ~ShapeModeRestorer() { m_item.setShapeMode(m_mode); }

private:
    QGraphicsPixmapItem& m_item;
    QGraphicsPixmapItem::ShapeMode m_mode;
};

} // namespace

ShapeProvider::ShapeProvider(PixmapItem* pixmapItem) : item(pixmapItem), shape(std::make_unique<QPainterPath>())
{
}

ShapeProvider::ShapeProvider(ShapeProvider&& other) noexcept = default;
ShapeProvider& ShapeProvider::operator=(ShapeProvider&& other) noexcept = default;
ShapeProvider::~ShapeProvider() = default;

bool ShapeProvider::PixmapIsRectangular() const
{
    return item->pixmap().mask().isNull();
}

void ShapeProvider::Setup()
{
    ShapeModeRestorer restorer(*item);
    item->setShapeMode(QGraphicsPixmapItem::MaskShape);
    const QPixmap& pixmap = item->pixmap();
    const int64_t pixels = static_cast<int64_t>(pixmap.width()) * pixmap.height();
    if (PixmapIsRectangular() || pixels <= ExactOutlineMostPixels) {
        *shape = item->QGraphicsPixmapItem::shape().simplified();
        if (shape->elementCount() > ExactOutlineMostElements)
            *shape = ThumbnailOutline(pixmap);
    } else {
        *shape = ThumbnailOutline(pixmap);
    }
    *shape = item->transform().map(*shape);
}

const QPainterPath& ShapeProvider::GetShape() const
{
    return *shape;
}

QRectF ShapeProvider::GetItemRect() const
{
    return QRectF(item->pixmap().rect());
}

Proc::CropInfo ShapeProvider::GetRectAdjustment() const
{
    return Proc::CropInfo();
}

void ShapeProvider::SetTransform(const QTransform& transform)
{
    item->setTransform(transform);
    Setup();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
