#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GraphicsProxyWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"

namespace Orvane::Glimmora::GlimmoraSceneItem::detail {

/// The button of a dot marker. Hover is swallowed: the marker is a mark on
/// the image, not a control that lights up under the pointer.
class DotItemImpl : public GraphicsProxyWidget, public Unrenderable
{
public:
    DotItemImpl();
    ~DotItemImpl() override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem::detail
