#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/PathItem.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/MapPointFix.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UIDefaultValue.h"

#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {

// QPainterPath skips a line to the point the path already ends at, but the
// point list keeps such elements (the first point is stored twice), so the
// line takes a detour and is moved back.
void PathItemAppendLine(QPainterPath& path, const QPointF& point)
{
    const int before = path.elementCount();
    path.lineTo(point);
    if (path.elementCount() == before) {
        path.lineTo(point + QPointF(1, 1));
        path.setElementPositionAt(before, point.x(), point.y());
    }
}

QPointF PathItemElement(const QPainterPath& path, int index)
{
    const QPainterPath::Element element = path.elementAt(index);
    return QPointF(element.x, element.y);
}

} // namespace

PathItem::PathItem(QGraphicsView& view, bool backward, QObject*, QGraphicsItem* parent)
    : QGraphicsPathItem(parent),
      Unrenderable(this),
      m_view(&view),
      m_centre(view.sceneRect().center()),
      m_backward(backward),
      m_timer(std::make_unique<QTimer>())
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_timer->setInterval(50);
    QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] { Tick(); });
    m_timer->start();
    setZValue(UIDefaultValue::ZValue::PathItem);
}

PathItem::~PathItem() = default;

void PathItem::Tick()
{
    m_dashPhase = (m_dashPhase + 1) % 10;
    if (!m_view)
        return;
    const QRect area = m_view->mapFromScene(m_path).boundingRect().toAlignedRect().adjusted(-2, -2, 12, 12);
    m_view->viewport()->update(area);
}

void PathItem::Replace(QPainterPath&& path)
{
    m_path = std::move(path);
    setPath(m_path);
}

void PathItem::AddPoint(const QPoint& point)
{
    QPainterPath path = m_path;
    if (path.elementCount() == 0)
        path.moveTo(point);
    PathItemAppendLine(path, point);
    Replace(std::move(path));
}

void PathItem::Close()
{
    if (IsClosed())
        return;
    // closeSubpath leaves the path waiting for a new move, so the next line
    // would start a second subpath; a plain copy of the elements does not.
    QPainterPath closing = m_path;
    closing.closeSubpath();
    QPainterPath path;
    for (int i = 0; i < closing.elementCount(); ++i) {
        if (i == 0)
            path.moveTo(PathItemElement(closing, i));
        else
            PathItemAppendLine(path, PathItemElement(closing, i));
    }
    Replace(std::move(path));
    m_closed = true;
}

void PathItem::Open()
{
    if (!IsClosed())
        return;
    const int count = m_path.elementCount();
    DeletePoints(count - 1, count);
    m_closed = false;
}

bool PathItem::IsClosed() const
{
    return m_closed && m_path.elementCount() >= 2;
}

bool PathItem::IsEmpty() const
{
    return m_path.elementCount() == 0;
}

void PathItem::DeletePoint(int index)
{
    DeletePoints(index, index + 1);
}

void PathItem::DeletePoints(int first, int last)
{
    if (first < 0 || first >= last || last > m_path.elementCount() || (first == 0 && last >= m_path.elementCount()))
        return;
    const bool reclose = first == 0 && IsClosed();
    if (reclose) {
        Open();
        if (last >= m_path.elementCount()) {
            Close();
            return;
        }
    }

    const int count = m_path.elementCount();
    QPainterPath path;
    int resume = last;
    if (first == 0) {
        path.moveTo(PathItemElement(m_path, last));
        resume = last + 1;
    } else {
        path.moveTo(PathItemElement(m_path, 0));
    }
    for (int i = 1; i < first; ++i)
        PathItemAppendLine(path, PathItemElement(m_path, i));
    for (int i = resume; i < count; ++i)
        PathItemAppendLine(path, PathItemElement(m_path, i));
    Replace(std::move(path));

    if (reclose)
        Close();
}

void PathItem::InsertPoint(int index, const QPoint& point)
{
    if (index < 0 || index > m_path.elementCount() || (index > 0 && IsEmpty()))
        return;
    const bool reclose = index == 0 && IsClosed();
    if (reclose)
        Open();

    const int count = m_path.elementCount();
    QPainterPath path;
    if (index == 0) {
        path.moveTo(point);
    } else {
        path.moveTo(PathItemElement(m_path, 0));
        for (int i = 0; i < index; ++i)
            PathItemAppendLine(path, PathItemElement(m_path, i));
        PathItemAppendLine(path, point);
    }
    for (int i = index; i < count; ++i)
        PathItemAppendLine(path, PathItemElement(m_path, i));
    Replace(std::move(path));

    if (reclose)
        Close();
}

void PathItem::SetPoint(int index, const QPointF& point)
{
    if (index < 0)
        return;
    QPainterPath path = m_path;
    const int count = path.elementCount();
    if (IsClosed()) {
        if (index == 0)
            path.setElementPositionAt(count - 1, point.x(), point.y());
        else if (index == count - 1)
            path.setElementPositionAt(0, point.x(), point.y());
    }
    if (index < count) {
        path.setElementPositionAt(index, point.x(), point.y());
    } else {
        const QPointF rounded = point.toPoint();
        // A list always begins with a move; a bare line would start it at the origin.
        if (count == 0)
            path.moveTo(rounded);
        PathItemAppendLine(path, rounded);
    }
    Replace(std::move(path));
}

void PathItem::SetBackwardDirection(bool backward)
{
    m_backward = backward;
}

void PathItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    const QTransform transform = painter->transform();
    painter->setTransform(QTransform(), false);

    QPolygonF outline;
    outline.reserve(m_path.elementCount());
    for (int i = 0; i < m_path.elementCount(); ++i)
        outline.append(FixMapPointHack(m_centre, transform, PathItemElement(m_path, i)));

    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen under(QBrush(QColor("#000000")), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    under.setCosmetic(true);
    painter->setPen(under);
    painter->drawPolyline(outline);

    QPen dashes(QBrush(QColor("#FFFFFF")), 1.5, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    dashes.setCosmetic(true);
    dashes.setDashPattern({5, 5});
    dashes.setDashOffset(m_backward ? m_dashPhase : -m_dashPhase);
    painter->setPen(dashes);
    painter->drawPolyline(outline);
    painter->restore();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
