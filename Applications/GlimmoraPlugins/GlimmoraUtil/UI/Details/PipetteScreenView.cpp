#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/PipetteScreenView.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenPixel.h"

#include <QGraphicsItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

namespace Orvane::Glimmora {

namespace {

const char* const kBareStyle = "border: none; background: transparent; margin: 0px 0px 0px 0px; "
                               "padding: 0px 0px 0px 0px;";

QGraphicsObject* loupeOf(QGraphicsScene* scene)
{
    const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
    return items.isEmpty() ? nullptr : items.last()->toGraphicsObject();
}

} // namespace

PipetteScreenView::PipetteScreenView(QGraphicsScene* scene, const QRect& screenGeometry)
    : QGraphicsView(scene, nullptr), m_loupeItem(loupeOf(scene))
{
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(10, 10);
    move(screenGeometry.topLeft() + QPoint(1, 1));

    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setSceneRect(screenGeometry);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    setStyleSheet(kBareStyle);
    style()->polish(this);
    viewport()->setStyleSheet(kBareStyle);
    viewport()->style()->polish(viewport());
    setViewportMargins(0, 0, 0, 0);

    // Shown once so that the window takes the screen's geometry, then hidden
    // until the pipette shows all views together.
    show();
    setGeometry(screenGeometry);
    setFixedSize(size());
    hide();

    const QBrush overlay(pipetteOverlayColor(), Qt::SolidPattern);
    setBackgroundBrush(overlay);
    scene->setBackgroundBrush(overlay);
}

PipetteScreenView::~PipetteScreenView() = default;

QPixmap PipetteScreenView::cursorPixmap() const
{
    return m_cursorPixmap;
}

QSize PipetteScreenView::cursorSize() const
{
    return m_cursorSize;
}

QSize PipetteScreenView::cursorHotSpot() const
{
    return m_cursorHotSpot;
}

QCursor PipetteScreenView::pipetteCursor() const
{
    return m_cursor;
}

void PipetteScreenView::setCursorPixmap(QPixmap pixmap)
{
    m_cursorPixmap = pixmap;
    rebuildCursor();
}

void PipetteScreenView::setCursorSize(QSize size)
{
    m_cursorSize = size;
    rebuildCursor();
}

void PipetteScreenView::setCursorHotSpot(QSize hotSpot)
{
    m_cursorHotSpot = hotSpot;
    rebuildCursor();
}

void PipetteScreenView::rebuildCursor()
{
    if (m_cursorPixmap.isNull() || m_cursorSize.isEmpty() || !m_cursorHotSpot.isValid())
        m_cursor = QCursor();
    else
        m_cursor = QCursor(m_cursorPixmap.scaled(m_cursorSize, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                           m_cursorHotSpot.width(), m_cursorHotSpot.height());
    applyCursor();
}

void PipetteScreenView::applyCursor()
{
    setCursor(m_cursor);
    viewport()->setCursor(m_cursor);
}

bool PipetteScreenView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        raise();
        activateWindow();
        applyCursor();
        [[fallthrough]];
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, [this] { setFocus(); });
        [[fallthrough]];
    case QEvent::FocusIn:
        emit loupePosChanged(QCursor::pos());
        if (m_loupeItem != nullptr)
            m_loupeItem->show();
        event->accept();
        applyCursor();
        return true;
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        if (m_loupeItem != nullptr)
            m_loupeItem->hide();
        event->accept();
        return true;
    case QEvent::Wheel:
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        event->accept();
        emit pickingFinished(QCursor::pos(), false);
        return true;
    default:
        return QGraphicsView::event(event);
    }
}

void PipetteScreenView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit pickingFinished(QCursor::pos(), false);
}

void PipetteScreenView::mouseMoveEvent(QMouseEvent* event)
{
    applyCursor();
    const bool inside = geometry().contains(event->globalPos());
    if (inside)
        emit loupePosChanged(event->globalPos());
    if (m_loupeItem != nullptr && m_loupeItem->isVisible() != inside)
        m_loupeItem->setVisible(inside);
}

void PipetteScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pickingFinished(event->globalPos(), true);
}

void PipetteScreenView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    const QRect bounds = geometry();
    const int x = QCursor::pos().x();
    if (x >= bounds.left() && x <= bounds.right())
        emit loupePosChanged(QCursor::pos());
    if (m_loupeItem != nullptr)
        m_loupeItem->show();
}

} // namespace Orvane::Glimmora
