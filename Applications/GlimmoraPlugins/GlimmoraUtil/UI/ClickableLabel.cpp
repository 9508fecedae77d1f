#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableLabel.h"

#include <QMouseEvent>

namespace Orvane::Glimmora {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
}

void ClickableLabel::SetTransparentForMouseEvents(bool transparent)
{
    m_transparent = transparent;
}

void ClickableLabel::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    emit entered();
}

void ClickableLabel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit left();
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    if (m_transparent)
        QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        emit clicked();
    m_pressed = false;
    if (m_transparent)
        QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    // QWidget's handler runs the press handler again, so a transparent label
    // reports the second release as a click too.
    if (m_transparent)
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace Orvane::Glimmora
