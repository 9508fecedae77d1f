#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Details/DotItemImpl.h"

namespace Orvane::Glimmora::GlimmoraSceneItem::detail {

DotItemImpl::DotItemImpl() : GraphicsProxyWidget(nullptr), Unrenderable(this)
{
}

DotItemImpl::~DotItemImpl() = default;

void DotItemImpl::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
}

void DotItemImpl::hoverMoveEvent(QGraphicsSceneHoverEvent*)
{
}

void DotItemImpl::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem::detail
