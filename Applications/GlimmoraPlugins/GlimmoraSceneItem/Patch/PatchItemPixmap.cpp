#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchItemPixmap.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Pixmap/PixmapItem.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

PatchItemPixmap::PatchItemPixmap(QGraphicsScene* scene, const Proc::ICoreFactories* factories, const QPixmap& pixmap)
    : PatchItemBase(scene, std::make_unique<PixmapItem>(factories, nullptr, pixmap, nullptr))
{
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
