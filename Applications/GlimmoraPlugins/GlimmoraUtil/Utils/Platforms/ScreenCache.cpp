#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/ScreenCache.h"

#include <glog/logging.h>

#include <QScreen>

#include <algorithm>

namespace Orvane::Glimmora {

ScreenCache& ScreenCache::Instance()
{
    static ScreenCache instance;
    return instance;
}

// No desktop platform of this build reports display modes to the program:
// the screen's current size is all there is, so the default source is empty.
ScreenCache::ScreenCache() = default;

void ScreenCache::SetModeSource(ModeSource source)
{
    m_modeSource = std::move(source);
    m_entries.clear();
}

QPointF ScreenCache::GetScaleFactor(QScreen* screen)
{
    if (screen == nullptr)
        return QPointF(1.0, 1.0);
    const QSize current = screen->size();
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [screen](const std::pair<QScreen*, QSize>& e) { return e.first == screen; });
    QSize largest;
    if (entry != m_entries.end()) {
        largest = entry->second;
    } else {
        largest = FindLargestMode(*screen);
        m_entries.emplace_back(screen, largest);
        connect(screen, &QScreen::geometryChanged, this, &ScreenCache::OnScreenGeometryChanged, Qt::UniqueConnection);
        connect(screen, &QScreen::orientationChanged, this, &ScreenCache::OnScreenOrientationChanged,
                Qt::UniqueConnection);
    }
    // Without a described mode the formula would give 0, and every caller
    // divides or multiplies sizes by the factor.
    if (largest.isEmpty() || current.isEmpty() || largest == current)
        return QPointF(1.0, 1.0);
    VLOG(30) << "Screen scaling detected, max: (" << largest.width() << ", " << largest.height() << "); current: ("
             << current.width() << ", " << current.height() << ")";
    return QPointF(static_cast<double>(largest.width()) / current.width(),
                   static_cast<double>(largest.height()) / current.height());
}

QSize ScreenCache::FindLargestMode(const QScreen& screen) const
{
    if (!m_modeSource)
        return QSize(0, 0);
    const bool landscape = (screen.orientation() & (Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation)) != 0;
    uint32_t width = 0;
    uint32_t height = 0;
    for (const QSize& mode : m_modeSource(screen)) {
        if (mode.width() <= 0 || mode.height() <= 0)
            continue;
        const auto w = static_cast<uint32_t>(mode.width());
        const auto h = static_cast<uint32_t>(mode.height());
        // The long side of the screen decides which mode is larger; the other
        // side only breaks ties.
        if (landscape) {
            if (w > width) {
                width = w;
                height = h;
            } else if (w == width && h > height) {
                height = h;
            }
        } else {
            if (h > height) {
                width = w;
                height = h;
            } else if (h == height && w > width) {
                width = w;
            }
        }
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

void ScreenCache::OnScreenGeometryChanged()
{
    Forget(sender());
}

void ScreenCache::OnScreenOrientationChanged()
{
    Forget(sender());
}

void ScreenCache::Forget(QObject* screen)
{
    auto* changed = qobject_cast<QScreen*>(screen);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [changed](const std::pair<QScreen*, QSize>& e) { return e.first == changed; }),
                    m_entries.end());
}

} // namespace Orvane::Glimmora
