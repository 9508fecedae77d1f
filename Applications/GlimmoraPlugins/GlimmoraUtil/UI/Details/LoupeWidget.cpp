#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/LoupeWidget.h"

#include "ZQtUtil/WidgetStyle.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

LoupeWidget::LoupeWidget(QWidget* parent) : QWidget(parent)
{
    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName("colorNameLabel");
    m_nameLabel->setAlignment(Qt::AlignCenter);
    // The lens picture leaves a dark band for the name in its lower part.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 80, 30, 40);
    layout->setSpacing(0);
    layout->addWidget(m_nameLabel, 0, Qt::AlignCenter);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setProperty("roundedEdges", true);
    Util::FixWidgetStyle::Apply(this);
}

LoupeWidget::~LoupeWidget() = default;

QColor LoupeWidget::emptyPixelsColor() const
{
    return m_emptyPixelsColor;
}

void LoupeWidget::setEmptyPixelsColor(const QColor& color)
{
    if (color == m_emptyPixelsColor)
        return;
    m_emptyPixelsColor = color;
    update();
}

int LoupeWidget::placement() const
{
    return m_placement;
}

void LoupeWidget::setPlacement(int placement)
{
    if (placement < 0 || placement > 3 || placement == m_placement)
        return;
    m_placement = placement;
}

QSize LoupeWidget::placementOffset() const
{
    const int w = geometry().width();
    const int h = geometry().height();
    switch (m_placement) {
    case 0:
        return QSize(0, 0);
    case 1:
        return QSize(-w, 0);
    case 2:
        return QSize(-w, -h);
    default:
        return QSize(0, -h);
    }
}

void LoupeWidget::setPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void LoupeWidget::setColor(const QColor& color)
{
    m_nameLabel->setText(color.name());
}

void LoupeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.save();
    painter.setClipPath(m_clipPath, Qt::ReplaceClip);
    if (m_emptyPixelsColor.isValid())
        painter.fillRect(rect(), m_emptyPixelsColor);
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen != nullptr && !m_pixmap.isNull()) {
        const int side = qRound(kGrabSize * screen->devicePixelRatio());
        painter.drawPixmap(rect(), m_pixmap, QRect(0, 0, side, side));
    }
    painter.restore();
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void LoupeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_clipPath.isEmpty())
        m_clipPath.addEllipse(rect());
}

} // namespace Orvane::Glimmora
