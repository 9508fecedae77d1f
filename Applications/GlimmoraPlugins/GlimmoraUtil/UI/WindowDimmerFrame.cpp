#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WindowDimmerFrame.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace Orvane::Glimmora {

WindowDimmerFrame::WindowDimmerFrame(QWidget* parent, const ColorsConfig& colors, const WidgetsConfig& widgets)
    : QFrame(parent),
      m_dim(colors.dim),
      m_border(colors.border),
      m_fill(colors.fill),
      m_borderWidth(colors.borderWidth),
      m_widgets(&widgets)
{
    // The parent's own rectangle: its geometry lies in its parent's (for a
    // window, the screen's) coordinates and would shift the dark layer.
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    grabKeyboard();
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::ENABLE_MENU, this,
                                            QStringLiteral("2enableMenu(bool)"), false);
    auto* layout = new QHBoxLayout(this);
    if (m_widgets->hint != nullptr) {
        layout->addWidget(m_widgets->hint);
        m_widgets->hint->hide();
    }
    emit enableMenu(false);
    show();
}

WindowDimmerFrame::~WindowDimmerFrame()
{
    releaseKeyboard();
    parentWidget()->removeEventFilter(this);
    emit enableMenu(true);
}

bool WindowDimmerFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parentWidget())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        // No key reaches the window while a demo step shows.
        event->accept();
        return true;
    case QEvent::Resize:
        if (m_widgets->hint != nullptr)
            m_widgets->hint->hide();
        setGeometry(parentWidget()->rect());
        if (m_widgets->hint != nullptr)
            m_widgets->hint->show();
        return false;
    case QEvent::LayoutRequest:
        update();
        return false;
    default:
        return false;
    }
}

void WindowDimmerFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    SetDarkBackground();
    SetHighlightedWidgets();
}

void WindowDimmerFrame::SetDarkBackground()
{
    QPainterPath dark;
    dark.addRect(rect());
    for (const auto* items : {&m_widgets->highlighted, &m_widgets->uncovered}) {
        for (const std::unique_ptr<IRectItem>& item : *items) {
            QPainterPath hole;
            hole.addRegion(item->GetVisibleRegionInParentCoords(this));
            dark = dark.subtracted(hole);
        }
    }
    QPainter painter(this);
    painter.fillPath(dark, QBrush(m_dim));
}

void WindowDimmerFrame::SetHighlightedWidgets()
{
    if (m_widgets->highlighted.empty())
        return;
    QVector<QRect> frames;
    for (const std::unique_ptr<IRectItem>& item : m_widgets->highlighted)
        frames.append(item->GetRectInParentCoords(this));
    QPainter painter(this);
    painter.setPen(QPen(QBrush(m_border), m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(m_fill));
    painter.drawRects(frames);
}

} // namespace Orvane::Glimmora
