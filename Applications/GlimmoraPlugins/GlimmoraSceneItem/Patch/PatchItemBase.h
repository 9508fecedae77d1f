#pragma once

#include "GlimmoraSceneItemExport.h"

#include <memory>

class QGraphicsItem;
class QGraphicsScene;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Owns one item on a scene and takes it off the scene when it goes.
class GLIMMORASCENEITEM_EXPORT PatchItemBase
{
public:
    PatchItemBase(QGraphicsScene* scene, std::unique_ptr<QGraphicsItem> item);
    PatchItemBase(const PatchItemBase&) = delete;
    PatchItemBase& operator=(const PatchItemBase&) = delete;
    virtual ~PatchItemBase();

    QGraphicsItem* GetItem() const;

private:
    QGraphicsScene* scene;
    std::unique_ptr<QGraphicsItem> item;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
