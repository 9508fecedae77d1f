#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/GraphicsProxyWidget.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

GraphicsProxyWidget::GraphicsProxyWidget(QGraphicsItem* parent, Qt::WindowFlags flags)
    : QGraphicsProxyWidget(parent, flags)
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, false);
}

GraphicsProxyWidget::~GraphicsProxyWidget() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
