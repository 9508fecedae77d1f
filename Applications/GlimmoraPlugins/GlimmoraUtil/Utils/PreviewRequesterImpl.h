#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IPreviewRequester.h"

#include "XylFilesystem/ioPath.h"

#include <QObject>
#include <QString>

namespace Orvane::Glimmora {

/// The emitter of a PreviewRequester: requesters are no QObjects, so this
/// object carries their requests to every preview request manager over the
/// objects connector.
class GLIMMORAUTIL_EXPORT PreviewRequesterImpl : public QObject
{
    Q_OBJECT

public:
    PreviewRequesterImpl();
    ~PreviewRequesterImpl() override;

signals:
    void registerPreviewRequest(PhotoUtil::IPreviewRequester* requester, const QString& itemId, const ioPath& path,
                                int width, int height);
    void unregisterPreviewRequest(PhotoUtil::IPreviewRequester* requester);
};

} // namespace Orvane::Glimmora
