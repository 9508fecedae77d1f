#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/LassoFinishArea.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/MapPointFix.h"

#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {

constexpr int LassoFinishRadius = 20;
constexpr int LassoPulseStep = 5;
constexpr int LassoPulseLowest = 38;
constexpr int LassoPulseHighest = 101;

// One direction for every area, so that a tool switching between lassos keeps
// the pulse in step instead of restarting it.
bool lassoPulseRising = true;

} // namespace

LassoFinishArea::LassoFinishArea(QGraphicsView& view) : m_view(&view), m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(50);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { Pulse(); });
}

LassoFinishArea::~LassoFinishArea() = default;

void LassoFinishArea::Pulse()
{
    if (lassoPulseRising) {
        m_alpha += LassoPulseStep;
        lassoPulseRising = m_alpha <= LassoPulseHighest;
    } else {
        m_alpha -= LassoPulseStep;
        if (m_alpha < LassoPulseLowest)
            lassoPulseRising = true;
    }
    if (m_view)
        m_view->viewport()->update(m_paintedRect);
}

bool LassoFinishArea::IsShown() const
{
    return m_timer->isActive();
}

void LassoFinishArea::Hide()
{
    m_timer->stop();
    if (m_view)
        m_view->viewport()->update();
}

void LassoFinishArea::SetCenter(const QPoint& point)
{
    if (m_view) {
        const QPointF centre = m_view->sceneRect().center();
        m_centre = point + GetPointPositionFix(centre, m_view->transform(), point).toPoint();
    } else {
        m_centre = point;
    }
    if (IsShown())
        Hide();
}

bool LassoFinishArea::CheckPoint(const QPoint& point)
{
    const double scale = m_view ? m_view->transform().m11() : 1.0;
    const double dx = std::round((point.x() - m_centre.x()) * scale);
    const double dy = std::round((point.y() - m_centre.y()) * scale);
    if (std::hypot(dx, dy) < LassoFinishRadius) {
        if (!IsShown())
            return false;
        Hide();
        return true;
    }
    if (!IsShown())
        m_timer->start();
    return false;
}

void LassoFinishArea::Paint(QPaintDevice* device) const
{
    if (!IsShown() || !m_view || !device)
        return;
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QBrush(QColor(255, 255, 255, 179)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QColor(m_fillColor.red(), m_fillColor.green(), m_fillColor.blue(), m_alpha));
    const QPoint mapped = m_view->mapFromScene(m_centre);
    painter.drawEllipse(mapped, LassoFinishRadius, LassoFinishRadius);
    // Reaches as far right and down as left and up, so that the pulse repaints
    // the disc's whole antialiased rim.
    m_paintedRect = QRect(mapped.x() - 22, mapped.y() - 22, 45, 45);
}

void LassoFinishArea::SetFillColor(const QColor& color)
{
    m_fillColor = color;
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
