#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ColorPlaneWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace Orvane::Glimmora {

namespace {

constexpr double kNoHue = -2.0;

double hueFraction(int degrees)
{
    return std::clamp(degrees, 0, 360) / 360.0;
}

// The pointer held beyond the plane marks its nearest edge point.
QPoint clampedInto(const QRect& bounds, const QPoint& at)
{
    return QPoint(std::clamp(at.x(), bounds.left(), bounds.right()), std::clamp(at.y(), bounds.top(), bounds.bottom()));
}

QColor inverse(const QColor& color)
{
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), 255);
}

} // namespace

struct ColorPlaneWidget::Private
{
    double hue = kNoHue;
    int markerRadius = 8;
    int markerBorderWidth = 2;
    QPoint point{-1, -1};
    QPixmap plane;
    // The plane as pixels, for the colour under the point without a
    // conversion per mouse move.
    QImage image;
    QColor markerColor;

    void render(const QSize& size)
    {
        if (qFuzzyCompare(hue, kNoHue) || size.isEmpty())
            return;
        const int w = size.width();
        const int h = size.height();
        // A plane one pixel wide or high shows its first column or row.
        const double xDivisor = std::max(1, w - 1);
        const double yDivisor = std::max(1, h - 1);
        image = QImage(size, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const double value = 1.0 - y / yDivisor;
            for (int x = 0; x < w; ++x)
                line[x] = QColor::fromHsvF(hue, x / xDivisor, value, 1.0).rgb();
        }
        plane = QPixmap::fromImage(image);
    }

    QColor colorAt(const QPoint& at) const
    {
        if (image.isNull())
            return {};
        return image.pixelColor(clampedInto(image.rect(), at));
    }
};

ColorPlaneWidget::ColorPlaneWidget(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>())
{
}

ColorPlaneWidget::~ColorPlaneWidget() = default;

int ColorPlaneWidget::markerRadius() const
{
    return d->markerRadius;
}

void ColorPlaneWidget::setMarkerRadius(int radius)
{
    if (radius == d->markerRadius)
        return;
    d->markerRadius = radius;
    update();
}

int ColorPlaneWidget::markerBorderWidth() const
{
    return d->markerBorderWidth;
}

void ColorPlaneWidget::setMarkerBorderWidth(int width)
{
    if (width == d->markerBorderWidth)
        return;
    d->markerBorderWidth = width;
    update();
}

QPoint ColorPlaneWidget::point() const
{
    return d->point;
}

void ColorPlaneWidget::setHue(int hue)
{
    const double fraction = hueFraction(hue);
    if (qFuzzyCompare(fraction, d->hue))
        return;
    d->hue = fraction;
    d->render(size());
    update();
    if (rect().contains(d->point))
        emit hsvColorChanged(d->colorAt(d->point));
}

void ColorPlaneWidget::setColor(const QColor& color)
{
    if (!color.isValid())
        return;
    d->hue = hueFraction(color.hue());
    d->render(size());
    const QSize planeSize = d->plane.isNull() ? size() : d->plane.size();
    d->point = QPoint(qRound(color.saturationF() * (planeSize.width() - 1)),
                      qRound((1.0 - color.valueF()) * (planeSize.height() - 1)));
    d->markerColor = inverse(d->colorAt(d->point));
    update();
}

void ColorPlaneWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->point = event->pos();
    update();
    grabMouse();
    emit hsvColorChanged(d->colorAt(d->point));
}

void ColorPlaneWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (QWidget::mouseGrabber() != this)
        return;
    const QPoint clamped = clampedInto(rect(), event->pos());
    if (clamped == d->point)
        return;
    d->point = clamped;
    d->markerColor = inverse(d->colorAt(d->point));
    update();
}

void ColorPlaneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || QWidget::mouseGrabber() != this)
        return;
    const QPoint clamped = clampedInto(rect(), event->pos());
    if (clamped != d->point) {
        d->point = clamped;
        d->markerColor = inverse(d->colorAt(d->point));
    }
    update();
    releaseMouse();
    emit hsvColorChanged(d->colorAt(d->point));
}

void ColorPlaneWidget::paintEvent(QPaintEvent*)
{
    if (d->plane.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), d->plane);
    if (!rect().contains(d->point) || !d->markerColor.isValid())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(d->markerColor, d->markerBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(d->point), d->markerRadius, d->markerRadius);
}

void ColorPlaneWidget::resizeEvent(QResizeEvent* event)
{
    d->render(event->size());
    QWidget::resizeEvent(event);
}

} // namespace Orvane::Glimmora
