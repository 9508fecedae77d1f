#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenView.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/ScreenPixel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PipetteWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>

namespace Orvane::Glimmora {

namespace {

const char* const kBareViewStyle = "border: none; margin: 0px 0px 0px 0px; padding: 0px 0px 0px 0px;";

} // namespace

ScreenView::ScreenView(QGraphicsScene* scene, const QRect& geometry) : QGraphicsView(nullptr, nullptr)
{
    setGeometry(geometry);
    setScene(scene);
    setSceneRect(geometry);
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                   | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setStyleSheet(kBareViewStyle);
    style()->polish(this);
    viewport()->setStyleSheet(kBareViewStyle);
    viewport()->style()->polish(viewport());
    setViewportMargins(0, 0, 0, 0);
    setStyleSheet("background-color: transparent;");
    const QBrush overlay(pipetteOverlayColor(), Qt::SolidPattern);
    setBackgroundBrush(overlay);
    scene->setBackgroundBrush(overlay);
}

ScreenView::~ScreenView() = default;

void ScreenView::SetPipetteWidget(PipetteWidget* panel)
{
    m_panel = panel;
}

QGraphicsItem* ScreenView::panelItem() const
{
    if (scene() == nullptr)
        return nullptr;
    const QList<QGraphicsItem*> items = scene()->items(Qt::DescendingOrder);
    return items.isEmpty() ? nullptr : items.last();
}

QPoint ScreenView::PanelPosition(const QPoint& at, const QSize& cursor, const QSize& panel, const QRect& desktop)
{
    int dx = cursor.width() + 6;
    if (at.x() + dx > desktop.right() - panel.width())
        dx = -panel.width() - 8;
    int dy = -cursor.height();
    if (at.y() + dy > desktop.bottom() - panel.height())
        dy = -panel.height();
    if (at.y() + dy < desktop.top())
        dy = desktop.top() - at.y();
    return at + QPoint(dx, dy);
}

void ScreenView::placePanel(const QPoint& at)
{
    QGraphicsItem* item = panelItem();
    if (item == nullptr || m_panel == nullptr)
        return;
    const QSize cursorSize = cursor().pixmap().size();
    item->setPos(PanelPosition(at, cursorSize, m_panel->size(), sceneRect().toRect()));
}

void ScreenView::readColor(const QPoint& at)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QPointF factors = GetDpiFactor(nullptr);
    const QRect bounds = screen->geometry();
    const QPoint offset(qRound((at.x() - bounds.left()) * factors.x()), qRound((at.y() - bounds.top()) * factors.y()));
    const QColor color = readScreenPixel(screen, bounds.topLeft() + offset);
    if (m_panel != nullptr) {
        m_panel->SetColor(color);
        m_panel->SetScreenArea(screen->grabWindow(0, at.x() - 6, at.y() - 3, 13, 7));
    }
    emit updateColor(color);
}

void ScreenView::mouseMoveEvent(QMouseEvent* event)
{
    m_keyPressed = false;
    placePanel(event->globalPos());
    readColor(event->globalPos());
}

void ScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit finish(true);
}

void ScreenView::keyPressEvent(QKeyEvent* event)
{
    m_keyPressed = true;
    if (event->key() == Qt::Key_Escape)
        emit finish(false);
}

void ScreenView::focusOutEvent(QFocusEvent* event)
{
    QGraphicsView::focusOutEvent(event);
    if (m_keyPressed)
        emit finish(false);
}

void ScreenView::enterEvent(QEvent* event)
{
    QGraphicsView::enterEvent(event);
    if (QGraphicsItem* item = panelItem())
        item->show();
}

void ScreenView::closeEvent(QCloseEvent* event)
{
    QGraphicsView::closeEvent(event);
    hide();
    if (QGraphicsItem* item = panelItem())
        item->hide();
    emit finish(false);
}

void ScreenView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    const QRect bounds = geometry();
    const QPoint at = QCursor::pos();
    if (at.x() >= bounds.left() && at.x() <= bounds.right()) {
        placePanel(at);
        readColor(at);
    }
}

void ScreenView::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace Orvane::Glimmora
