#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/SceneGraphicsItemT.h"
#include "GlimmoraSceneItemExport.h"

#include <boost/intrusive_ptr.hpp>

#include <QGraphicsPixmapItem>
#include <QPixmap>

namespace Orvane::Proc {
class ICoreFactories;
class IOneInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A bitmap fragment on the canvas that, when zoomed, paints a copy of its
/// pixmap resampled by the framework's resizer to the exact device size:
/// area averaging when shrinking and bicubic when enlarging look far better
/// than Qt's paint-time scaling. The copy is rebuilt only when the pixmap or
/// the on-screen size changes; tiny pixmaps, the unscaled view and magnified
/// views larger than the viewport paint as a plain pixmap item.
class GLIMMORASCENEITEM_EXPORT PixmapItem : public SceneGraphicsItemT<QGraphicsPixmapItem>
{
public:
    PixmapItem(const Proc::ICoreFactories* factories, ISceneItem* groupItem, const QPixmap& pixmap,
               QGraphicsItem* parent);
    ~PixmapItem() override;

    virtual void SetPixmap(const QPixmap& pixmap);
    void SetFastPaint(bool fast);
    QRectF GetTransformedBoundingRect() const;

    /// The pixmap's shape in the coordinates of the item's parent.
    QPainterPath shape() const override;
    /// Never throws: a failed resampling leaves this paint empty.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    const Proc::ICoreFactories* coreFactories;
    QPixmap renderedPixmap;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer;
    bool pixmapChanged = false;
    bool fastPaint = false;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
