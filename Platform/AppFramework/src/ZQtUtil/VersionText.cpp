#include "ZQtUtil/VersionText.h"

namespace Orvane::Util {

QString GenerateApplicationVisibleVersion(const Core::Version& version)
{
    size_t shown = 2;
    for (size_t i = 2; i < 4; ++i)
        if (version[i] != 0)
            shown = i + 1;
    QString text;
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0)
            text += QLatin1Char('.');
        text += QString::number(version[i]);
    }
    return text;
}

} // namespace Orvane::Util
