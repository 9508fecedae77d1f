#pragma once

#include <QGuiApplication>
#include <QString>

namespace Orvane::Util {

/// Platforms on which a modal window would wait for a user who is not there.
inline bool IsHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace Orvane::Util
