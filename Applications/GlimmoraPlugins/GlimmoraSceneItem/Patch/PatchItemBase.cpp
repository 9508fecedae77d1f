#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchItemBase.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace Orvane::Glimmora::GlimmoraSceneItem {

PatchItemBase::PatchItemBase(QGraphicsScene* onScene, std::unique_ptr<QGraphicsItem> shown)
    : scene(onScene), item(std::move(shown))
{
}

PatchItemBase::~PatchItemBase()
{
    if (scene && item && item->scene() == scene)
        scene->removeItem(item.get());
}

QGraphicsItem* PatchItemBase::GetItem() const
{
    return item.get();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
