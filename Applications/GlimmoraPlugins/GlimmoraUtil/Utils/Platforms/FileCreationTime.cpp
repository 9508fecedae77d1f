#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/FileCreationTime.h"

#include <glog/logging.h>

#include <QDateTime>

namespace Orvane::Glimmora {

bool SetFileDateTimeCreate(const ioPath& path, const QDateTime& dateTime)
{
    VLOG(30) << "Creation time " << dateTime.toString(Qt::TextDate).toStdString() << " cannot be set on "
             << path.utf8string();
    return false;
}

} // namespace Orvane::Glimmora
