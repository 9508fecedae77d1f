#include "ZQtUtil/FontDatabase.h"

#include <QFontDatabase>
#include <QString>

#include <glog/logging.h>

namespace Orvane::Util {

int FontDatabase::addApplicationFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        LOG(WARNING) << "Cannot register the application font [" << path.toStdString() << "]";
    return id;
}

} // namespace Orvane::Util
