#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchItemBase.h"
#include "GlimmoraSceneItemExport.h"

class QPixmap;

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A painted patch shown as a pixmap item on the scene.
class GLIMMORASCENEITEM_EXPORT PatchItemPixmap : public PatchItemBase
{
public:
    PatchItemPixmap(QGraphicsScene* scene, const Proc::ICoreFactories* factories, const QPixmap& pixmap);
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
