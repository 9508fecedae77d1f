#pragma once

class QGraphicsItem;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The Qt graphics item behind a scene item.
class IGraphicsItem
{
public:
    virtual QGraphicsItem* GetGraphics() = 0;
    virtual const QGraphicsItem* GetGraphics() const = 0;
    virtual ~IGraphicsItem() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
