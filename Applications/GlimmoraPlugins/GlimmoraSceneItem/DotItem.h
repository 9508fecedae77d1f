#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"
#include "GlimmoraSceneItemExport.h"

#include <QGraphicsItemGroup>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A marker on one image point that the user included in ("positive") or
/// excluded from an automatic selection. It keeps its pixel size at every
/// zoom; the style sheet draws it from the button's "dotType" property.
class GLIMMORASCENEITEM_EXPORT DotItem : public QGraphicsItemGroup, public Unrenderable
{
public:
    DotItem(const QPoint& position, bool positive);
    ~DotItem() override;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
