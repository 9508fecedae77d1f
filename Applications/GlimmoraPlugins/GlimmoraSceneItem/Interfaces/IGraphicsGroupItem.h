#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IGraphicsItem.h"

class QGraphicsItemGroup;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A scene item that is a Qt item group: handles and buttons join it.
class IGraphicsGroupItem : public virtual IGraphicsItem
{
public:
    virtual QGraphicsItemGroup* GetGraphicsGroup() = 0;
    virtual const QGraphicsItemGroup* GetGraphicsGroup() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
