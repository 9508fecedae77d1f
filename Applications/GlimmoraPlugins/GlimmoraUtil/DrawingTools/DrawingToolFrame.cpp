#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolFrame.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace Orvane::Glimmora {

namespace {

QPoint RoundedFramePoint(const QPointF& point)
{
    return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

} // namespace

DrawingToolFrame::DrawingToolFrame(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
    : DrawingTool(view, drawer)
{
    SetMouseTracking(true);
}

DrawingToolFrame::~DrawingToolFrame()
{
    Repaint();
}

void DrawingToolFrame::OnFramePaintStartedInternal()
{
}

void DrawingToolFrame::OnAreaChangedInternal(const QRect&)
{
}

void DrawingToolFrame::Cleanup()
{
}

void DrawingToolFrame::cancelDrawing()
{
    Cleanup();
}

void DrawingToolFrame::Repaint()
{
    view.viewport()->update();
}

QRect DrawingToolFrame::GetFrameArea() const
{
    QRect area = frameRect;
    if (area.width() > 1)
        area.setRight(area.right() - 1);
    if (area.height() > 1)
        area.setBottom(area.bottom() - 1);
    return area;
}

QRectF DrawingToolFrame::GetFrameAreaF() const
{
    return QRectF(firstPoint, secondPoint).normalized();
}

QRectF DrawingToolFrame::GetImageRect() const
{
    const Conf::FrameInfo info = drawer->GetVideoInfo(-1);
    return QRectF(0, 0, info.width, info.height);
}

void DrawingToolFrame::SetFrameArea(const QRectF& area)
{
    firstPoint = area.topLeft();
    SetSecondPoint(area.bottomRight());
    Repaint();
}

void DrawingToolFrame::SetFrameCursor(const QCursor& cursor)
{
    frameCursor = cursor;
}

void DrawingToolFrame::SetVisible(bool on)
{
    visible = on;
    updateCursor();
}

void DrawingToolFrame::UpdateKeepRatio(bool on)
{
    keepRatio = on;
    if (!on)
        return;
    const QRectF frame = GetFrameAreaF();
    ratio = frame.width() == 0 || frame.height() == 0 ? 1.0f : float(frame.width() / frame.height());
}

void DrawingToolFrame::SetSecondPoint(const QPointF& point)
{
    secondPoint = point;
    const QPoint a = RoundedFramePoint(firstPoint);
    const QPoint b = RoundedFramePoint(secondPoint);
    frameRect = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                      QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    OnAreaChangedInternal(GetFrameArea());
}

void DrawingToolFrame::SetState(State newState)
{
    state = newState;
    Repaint();
    updateCursor();
}

QRect DrawingToolFrame::ViewportFrameRect() const
{
    return QRect(view.mapFromScene(QPointF(frameRect.topLeft())), view.mapFromScene(QPointF(frameRect.bottomRight())));
}

QPoint DrawingToolFrame::CornerPointForPlace(AreaPlace place) const
{
    const QRect corners = ViewportFrameRect();
    switch (place) {
    case AreaPlace::TopLeft:
    case AreaPlace::Left:
        return corners.topLeft();
    case AreaPlace::Top:
    case AreaPlace::TopRight:
        return corners.topRight();
    case AreaPlace::Right:
    case AreaPlace::BottomRight:
        return corners.bottomRight();
    case AreaPlace::Bottom:
    case AreaPlace::BottomLeft:
        return corners.bottomLeft();
    default:
        return QPoint(-1, -1);
    }
}

AreaPlace DrawingToolFrame::AreaForMousePosition(const QPoint& point) const
{
    if (!visible)
        return AreaPlace::Outside;
    const QRect bounds = view.mapFromScene(GetFrameAreaF()).boundingRect();
    for (const AreaPlace corner :
         {AreaPlace::TopLeft, AreaPlace::TopRight, AreaPlace::BottomRight, AreaPlace::BottomLeft})
        if ((CornerPointForPlace(corner) - point).manhattanLength() <= 6)
            return corner;

    const bool acrossX = bounds.left() <= point.x() && point.x() <= bounds.right();
    const bool acrossY = bounds.top() <= point.y() && point.y() <= bounds.bottom();
    if (std::abs(bounds.top() - point.y()) <= 4 && acrossX)
        return AreaPlace::Top;
    if (std::abs(bounds.right() - point.x()) <= 4 && acrossY)
        return AreaPlace::Right;
    if (std::abs(bounds.bottom() - point.y()) <= 4 && acrossX)
        return AreaPlace::Bottom;
    if (std::abs(bounds.left() - point.x()) <= 4 && acrossY)
        return AreaPlace::Left;
    return bounds.contains(point) ? AreaPlace::Inside : AreaPlace::Outside;
}

bool DrawingToolFrame::HandleMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    const QPointF scenePos = view.mapToScene(event->pos());
    if (state != Idle)
        return true;

    const AreaPlace place = AreaForMousePosition(event->pos());
    bool startFrame = false;
    if (place == AreaPlace::Outside) {
        if (!GetImageRect().contains(scenePos))
            return false;
        startFrame = true;
    } else if (place == AreaPlace::Inside) {
        // A frame over the whole image has nowhere to move: the press starts
        // a new one instead.
        if (GetImageRect().size().toSize() != GetFrameArea().size()) {
            lastScenePos = scenePos;
            SetState(Moving);
            return true;
        }
        startFrame = true;
    }
    if (!startFrame) {
        activePlace = place;
        lastScenePos = scenePos;
        SetState(Resizing);
        return true;
    }

    OnFramePaintStartedInternal();
    firstPoint = scenePos;
    SetSecondPoint(scenePos);
    SetState(Drawing);
    return true;
}

bool DrawingToolFrame::HandleMouseMoveEvent(QMouseEvent* event)
{
    const QPointF scenePos = view.mapToScene(event->pos());
    switch (state) {
    case Drawing: {
        const QRectF image = GetImageRect();
        SetSecondPoint(
            QPointF(std::clamp(scenePos.x(), 0.0, image.width()), std::clamp(scenePos.y(), 0.0, image.height())));
        Repaint();
        break;
    }
    case Resizing:
        DoResize(scenePos - lastScenePos, true);
        lastScenePos = scenePos;
        break;
    case Moving:
        CorrectMove(GetFrameAreaF().translated(scenePos - lastScenePos));
        lastScenePos = scenePos;
        break;
    default:
        break;
    }
    updateCursor();
    return true;
}

bool DrawingToolFrame::HandleMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return true;
    SetState(Idle);
    if (firstPoint.x() > secondPoint.x() || firstPoint.y() > secondPoint.y()) {
        const QPointF topLeft(std::min(firstPoint.x(), secondPoint.x()), std::min(firstPoint.y(), secondPoint.y()));
        const QPointF bottomRight(std::max(firstPoint.x(), secondPoint.x()), std::max(firstPoint.y(), secondPoint.y()));
        firstPoint = topLeft;
        secondPoint = bottomRight;
    }
    return true;
}

bool DrawingToolFrame::HandleMouseDoubleClickEvent(QMouseEvent*)
{
    return false;
}

bool DrawingToolFrame::HandleKeyPressEvent(QKeyEvent* event)
{
    if (!IsArrowMoveEvent(event))
        return false;
    const QRectF image = GetImageRect();
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left:
        if (frameRect.x() > 0)
            step = QPointF(-1, 0);
        break;
    case Qt::Key_Up:
        if (frameRect.y() > 0)
            step = QPointF(0, -1);
        break;
    case Qt::Key_Right:
        if (frameRect.right() < image.width())
            step = QPointF(1, 0);
        break;
    case Qt::Key_Down:
        if (frameRect.bottom() < image.height())
            step = QPointF(0, 1);
        break;
    default:
        break;
    }
    if (step.isNull())
        return false;
    firstPoint += step;
    SetSecondPoint(secondPoint + step);
    Repaint();
    return true;
}

void DrawingToolFrame::CorrectMove(const QRectF& target)
{
    const QRectF image = GetImageRect();
    const QRectF both = target.united(image);
    const double dx = -std::min(0.0, both.left()) - std::max(0.0, both.right() - image.width());
    const double dy = -std::min(0.0, both.top()) - std::max(0.0, both.bottom() - image.height());
    const QRectF moved = target.translated(dx, dy);
    firstPoint = moved.topLeft();
    SetSecondPoint(moved.bottomRight());
    Repaint();
}

void DrawingToolFrame::DoResize(QPointF delta, bool interactive)
{
    double dx = delta.x();
    double dy = delta.y();
    const double r = double(ratio);
    if (keepRatio && interactive) {
        const double sign = (activePlace == 1 || activePlace == 2 || activePlace == 5 || activePlace == 6) ? -1.0 : 1.0;
        if (activePlace == AreaPlace::Right || activePlace == AreaPlace::Left)
            dy = sign * dx / r;
        else
            dx = sign * dy * r;
    }

    double L = dx, T = dy, R = dx, B = dy;
    switch (activePlace) {
    case AreaPlace::TopLeft:
        R = B = 0;
        break;
    case AreaPlace::Top:
        L = B = 0;
        R = keepRatio ? dx : 0;
        break;
    case AreaPlace::TopRight:
        L = B = 0;
        break;
    case AreaPlace::Right:
        L = T = 0;
        B = keepRatio ? dy : 0;
        break;
    case AreaPlace::BottomRight:
        L = T = 0;
        break;
    case AreaPlace::Bottom:
        T = R = 0;
        L = keepRatio ? dx : 0;
        break;
    case AreaPlace::BottomLeft:
        T = R = 0;
        break;
    case AreaPlace::Left:
        R = B = 0;
        T = keepRatio ? dy : 0;
        break;
    default:
        break;
    }

    const QRectF current = GetFrameAreaF();
    const double w = current.width();
    const double h = current.height();
    if (w - L + R < 0) {
        if (L == 0) {
            R = -w;
            if (keepRatio)
                (B == 0 ? T = -R / r : B = R / r);
        } else {
            L = w;
            if (keepRatio)
                (T == 0 ? B = -L / r : T = L / r);
        }
    }
    if (h - T + B < 0) {
        if (T == 0) {
            B = -h;
            if (keepRatio)
                (R == 0 ? L = -B* r : R = B * r);
        } else {
            T = h;
            if (keepRatio)
                (L == 0 ? R = -T* r : L = T * r);
        }
    }

    const QRectF image = GetImageRect();
    const double W = image.width();
    const double H = image.height();
    const auto edgesMoved = [&current, &L, &T, &R, &B] { return current.adjusted(L, T, R, B); };
    QRectF next = edgesMoved();
    const bool fitsW = next.width() <= W && (!keepRatio || next.height() <= H);
    const bool fitsH = next.height() <= H && (!keepRatio || next.width() <= W);
    const auto handleIs = [this](std::initializer_list<int> places) {
        return std::find(places.begin(), places.end(), activePlace) != places.end();
    };
    bool moved = false;
    double tx = 0, ty = 0;

    if (next.left() < 0) {
        if ((!interactive || !handleIs({0, 6, 7})) && fitsW) {
            tx = -next.left();
            moved = true;
        } else {
            L = -current.left();
            if (keepRatio)
                (T == 0 ? B = -L / r : T = L / r);
            next = edgesMoved();
        }
    } else if (next.right() > W) {
        if ((!interactive || !handleIs({2, 3, 4})) && fitsW) {
            tx = W - next.right();
            moved = true;
        } else {
            R = W - current.right();
            if (keepRatio)
                (B == 0 ? T = -R / r : B = R / r);
            next = edgesMoved();
        }
    }

    if (next.top() < 0) {
        if ((!interactive || !handleIs({0, 1, 2})) && fitsH) {
            ty = -next.top();
            moved = true;
        } else {
            T = -current.top();
            if (keepRatio)
                (L == 0 ? R = -T* r : L = T * r);
        }
    } else if (next.bottom() > H) {
        if ((!interactive || !handleIs({4, 5, 6})) && fitsH) {
            ty = H - next.bottom();
            moved = true;
        } else {
            B = H - current.bottom();
            if (keepRatio)
                (R == 0 ? L = -B* r : R = B * r);
        }
    }

    QRectF frame = edgesMoved();
    if (!image.contains(frame) && moved)
        frame.translate(tx, ty);
    firstPoint = frame.topLeft();
    SetSecondPoint(frame.bottomRight());
    Repaint();
}

void DrawingToolFrame::ChangeAreaInternal(const QRect& area)
{
    activePlace = AreaPlace::BottomRight;
    int w = area.width();
    int h = area.height();
    if (w != 0 && h != 0) {
        firstPoint = area.topLeft();
        secondPoint = QPointF(area.x() + w - 1, area.y() + h - 1);
    }
    const QRectF current = GetFrameAreaF();
    const QRectF image = GetImageRect();
    if (keepRatio) {
        if (h != 0) {
            w = int(float(h) * ratio);
            if (w > image.width()) {
                w = int(image.width());
                h = int(float(w) / ratio);
            }
        } else {
            h = int(float(w) / ratio);
            if (h > image.height()) {
                h = int(image.height());
                w = int(float(h) * ratio);
            }
        }
    }
    const double dy = h != 0 ? h - current.height() : 0.0;
    const double dx = w != 0 ? w - current.width() : 0.0;
    DoResize(QPointF(dx, dy), false);
}

void DrawingToolFrame::RotateFrameInternal()
{
    ratio = 1.0f / ratio;
    const QRectF current = GetFrameAreaF();
    const double x = current.x(), y = current.y(), w = current.width(), h = current.height();
    QRectF turned(QPointF(x + w / 2 - h / 2, y + h / 2 - w / 2), QPointF(x + w / 2 + h / 2, y + h / 2 + w / 2));
    const QRectF image = GetImageRect();
    if (turned.width() > image.width()) {
        if (keepRatio) {
            turned.setLeft(0);
            turned.setRight(image.width());
            turned.setHeight(turned.width() / double(ratio));
        } else {
            turned.setLeft(std::max(0.0, turned.left()));
            turned.setRight(std::min(image.width(), turned.right()));
        }
    }
    if (turned.height() > image.height()) {
        if (keepRatio) {
            turned.setTop(0);
            turned.setBottom(image.height());
            turned.setWidth(double(ratio) * turned.height());
        } else {
            turned.setTop(std::max(0.0, turned.top()));
            turned.setBottom(std::min(image.height(), turned.bottom()));
        }
    }
    CorrectMove(turned);
}

void DrawingToolFrame::updateCursor()
{
    if (DragModeActivated())
        return;
    SetCursorForMousePosition(view.viewport()->mapFromGlobal(QCursor::pos()));
}

void DrawingToolFrame::SetCursorForMousePosition(const QPoint& point)
{
    const QCursor arrow(Qt::ArrowCursor);
    const auto moveCursor = [] { return QCursor(QPixmap(":/GlimmoraUtil/cursors/move.png"), 16, 16); };
    const auto cursorForPlace = [&](int place) -> QCursor {
        switch (place) {
        case AreaPlace::TopLeft:
        case AreaPlace::BottomRight:
            return QCursor(Qt::SizeFDiagCursor);
        case AreaPlace::TopRight:
        case AreaPlace::BottomLeft:
            return QCursor(Qt::SizeBDiagCursor);
        case AreaPlace::Top:
        case AreaPlace::Bottom:
            return QCursor(Qt::SizeVerCursor);
        case AreaPlace::Right:
        case AreaPlace::Left:
            return QCursor(Qt::SizeHorCursor);
        case AreaPlace::Inside:
            return GetImageRect().size().toSize() == GetFrameArea().size() ? frameCursor : moveCursor();
        case AreaPlace::Outside:
            return GetImageRect().contains(view.mapToScene(point)) ? frameCursor : arrow;
        default:
            return arrow;
        }
    };

    QCursor cursor = arrow;
    switch (state) {
    case Idle:
        cursor = cursorForPlace(firstPoint == secondPoint ? int(AreaPlace::Outside) : int(AreaForMousePosition(point)));
        break;
    case Drawing:
        cursor = frameCursor;
        break;
    case Resizing:
        cursor = cursorForPlace(activePlace);
        break;
    case Moving:
        cursor = moveCursor();
        break;
    }
    UpdateCursorImpl(cursor);
}

void DrawingToolFrame::HandlePaintEvent(QPaintEvent*, QPaintDevice* device)
{
    if (!visible)
        return;
    const QRect corners = ViewportFrameRect();
    const QRect border(corners.topLeft(), corners.bottomRight() - QPoint(1, 1));
    if (border.width() < 0 || border.height() < 0)
        return;
    if (state != Idle && state != Drawing && state != Resizing && state != Moving)
        return;

    QPainter painter(device);
    if (state != Drawing) {
        const QRect whole = view.viewport()->rect();
        painter.setClipRegion(QRegion(whole).subtracted(QRegion(border)));
        painter.fillRect(whole, QBrush(outsideColor));
        painter.setClipping(false);
    }

    const QColor light(210, 210, 210, 255);
    QPen pen(QBrush(Qt::black), 4.0, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({2.5, 2.5});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(border);
    pen.setColor(light);
    pen.setWidthF(2);
    pen.setDashPattern({5, 5});
    painter.setPen(pen);
    painter.drawRect(border);

    const int lx = std::min(border.width() - 2, 10);
    const int ly = std::min(border.height() - 2, 10);
    const QPoint topLeft = corners.topLeft() + QPoint(1, 1);
    const QPoint topRight = corners.topRight() + QPoint(-1, 1);
    const QPoint bottomRight = corners.bottomRight() - QPoint(1, 1);
    const QPoint bottomLeft = corners.bottomLeft() + QPoint(1, -1);
    const QLine marks[] = {
        QLine(topLeft, topLeft + QPoint(lx, 0)),         QLine(topLeft, topLeft + QPoint(0, ly)),
        QLine(topRight, topRight - QPoint(lx, 0)),       QLine(topRight, topRight + QPoint(0, ly)),
        QLine(bottomRight, bottomRight - QPoint(lx, 0)), QLine(bottomRight, bottomRight - QPoint(0, ly)),
        QLine(bottomLeft, bottomLeft + QPoint(lx, 0)),   QLine(bottomLeft, bottomLeft - QPoint(0, ly)),
    };
    painter.setPen(QPen(QBrush(Qt::black), 6.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLines(marks, 8);
    painter.setPen(QPen(QBrush(light), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLines(marks, 8);
}

} // namespace Orvane::Glimmora
