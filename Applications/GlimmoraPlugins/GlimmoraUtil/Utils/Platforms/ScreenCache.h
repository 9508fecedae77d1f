#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QPointF>
#include <QSize>

#include <functional>
#include <utility>
#include <vector>

class QScreen;

namespace Orvane::Glimmora {

/// The factor between a screen's largest display mode and the size at which
/// Qt sees it now, so that cursors and magnified pixels keep their physical
/// size on a scaled desktop. The largest mode is asked of the platform once
/// per screen and again after that screen's geometry or orientation changes.
/// Platforms that enumerate no display modes (X11 and Wayland here) answer
/// (1, 1), which callers take as no scaling. GUI thread only.
/// @code
/// const QPointF factor = ScreenCache::Instance().GetScaleFactor(widget->screen());
/// cursor = cursor.scaled(cursor.size() * factor.x());
/// @endcode
class GLIMMORAUTIL_EXPORT ScreenCache : public QObject
{
    Q_OBJECT

public:
    /// The display modes a screen offers, in pixels; a mode with a zero width
    /// or height is one the platform did not describe and is skipped.
    using ModeSource = std::function<std::vector<QSize>(const QScreen&)>;

    static ScreenCache& Instance();

    /// (largest mode width / current width, largest mode height / current
    /// height); (1, 1) for a null screen, a screen at its largest mode, or one
    /// without any described mode.
    QPointF GetScaleFactor(QScreen* screen);

    /// Replaces the platform's mode enumeration (a null source enumerates
    /// nothing) and forgets every measured screen.
    void SetModeSource(ModeSource source);

private:
    ScreenCache();

    QSize FindLargestMode(const QScreen& screen) const;

private slots:
    void OnScreenGeometryChanged();
    void OnScreenOrientationChanged();

private:
    void Forget(QObject* screen);

    ModeSource m_modeSource;
    std::vector<std::pair<QScreen*, QSize>> m_entries;
};

} // namespace Orvane::Glimmora
