#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenPixel.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace Orvane::Glimmora {

namespace {

const double kCompensation = 1.0 / (1.0 - pipetteOverlayColor().alphaF());

} // namespace

QColor pipetteOverlayColor()
{
    return QColor(0, 0, 0, 1);
}

QColor compensateOverlay(const QColor& grabbed)
{
    const auto channel = [](double fraction) { return std::min(1.0, fraction * kCompensation); };
    // Back to 8 bits a channel: screens have no finer steps, and callers
    // compare and name the colour.
    return QColor::fromRgb(
        QColor::fromRgbF(channel(grabbed.redF()), channel(grabbed.greenF()), channel(grabbed.blueF()), 1.0).rgb());
}

QColor readScreenPixel(QScreen* screen, const QPoint& devicePoint)
{
    if (screen == nullptr)
        return {};
    const QImage pixel = screen->grabWindow(0, devicePoint.x(), devicePoint.y(), 1, 1).toImage();
    if (pixel.isNull())
        return {};
    return compensateOverlay(pixel.pixelColor(0, 0));
}

} // namespace Orvane::Glimmora
