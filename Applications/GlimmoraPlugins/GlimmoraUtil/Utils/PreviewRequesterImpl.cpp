#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PreviewRequesterImpl.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"

#include "ZQtUtil/ObjectsConnector.h"

namespace Orvane::Glimmora {

PreviewRequesterImpl::PreviewRequesterImpl()
{
    using Ids = GlimmoraInt::IObjectsConnectorID;
    Util::ObjectsConnector::registerEmitter(
        Ids::REGISTER_PREVIEW_REQUEST, this,
        SIGNAL(registerPreviewRequest(PhotoUtil::IPreviewRequester*, const QString&, const ioPath&, int, int)), false);
    Util::ObjectsConnector::registerEmitter(Ids::UNREGISTER_PREVIEW_REQUEST, this,
                                            SIGNAL(unregisterPreviewRequest(PhotoUtil::IPreviewRequester*)), false);
}

PreviewRequesterImpl::~PreviewRequesterImpl() = default;

} // namespace Orvane::Glimmora
