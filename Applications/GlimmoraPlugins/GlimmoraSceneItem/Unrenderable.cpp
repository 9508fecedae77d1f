#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Details/UnrenderableImpl.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsItem>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace detail {

UnrenderableImpl::UnrenderableImpl(QGraphicsItem* hidden) : item(hidden)
{
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::RENDERING_STARTED, this,
                                             SLOT(OnRenderingStarted(bool)), false);
}

void UnrenderableImpl::OnRenderingStarted(bool started)
{
    if (started) {
        wasVisible = item->isVisible();
        if (wasVisible)
            item->hide();
    } else if (wasVisible) {
        item->show();
    }
}

} // namespace detail

Unrenderable::Unrenderable(QGraphicsItem* item) : impl(std::make_unique<detail::UnrenderableImpl>(item))
{
}

Unrenderable::~Unrenderable() = default;

} // namespace Orvane::Glimmora::GlimmoraSceneItem
