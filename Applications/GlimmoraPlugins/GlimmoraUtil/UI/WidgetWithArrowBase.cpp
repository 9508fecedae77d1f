#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WidgetWithArrowBase.h"

#include <QEvent>

namespace Orvane::Glimmora {

WidgetWithArrowBase::WidgetWithArrowBase(QWidget* parent) : QFrame(parent)
{
}

WidgetWithArrowBase::~WidgetWithArrowBase()
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
}

void WidgetWithArrowBase::UpdatePositionSettings(PositionSettings settings)
{
    m_settings = settings;
}

void WidgetWithArrowBase::SetAnchorWidget(QWidget* anchor)
{
    if (m_anchor)
        m_anchor->removeEventFilter(this);
    m_anchor = anchor;
    if (m_anchor)
        m_anchor->installEventFilter(this);
}

void WidgetWithArrowBase::SetOffset(const QPoint& offset)
{
    m_offset = offset;
}

bool WidgetWithArrowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchor && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        UpdatePosition();
    return false;
}

void WidgetWithArrowBase::showEvent(QShowEvent* event)
{
    UpdatePosition();
    QFrame::showEvent(event);
}

void WidgetWithArrowBase::UpdatePosition()
{
    if (!m_anchor)
        return;
    QRect anchor = m_anchor->rect();
    const QPoint parentOrigin = parentWidget() != nullptr ? parentWidget()->mapToGlobal(QPoint(0, 0)) : QPoint();
    anchor.moveTopLeft(m_anchor->mapToGlobal(anchor.topLeft()) - parentOrigin);
    const auto half = [](int start, int length) { return static_cast<int>(start + length * 0.5); };

    QPoint at = anchor.topLeft();
    if (m_settings.anchor & Position::Right)
        at.setX(anchor.right() + m_offset.x());
    else if (m_settings.anchor & Position::Left)
        at.setX(anchor.left() - m_offset.x());
    else
        at.setX(half(anchor.left(), anchor.width()));
    if (m_settings.anchor & Position::Bottom)
        at.setY(anchor.bottom());
    else if (m_settings.anchor & Position::Top)
        at.setY(anchor.top());
    else
        at.setY(half(anchor.top(), anchor.height()));

    if (m_settings.arrow & Position::Right)
        at.rx() -= width();
    else if (!(m_settings.arrow & Position::Left))
        at.setX(static_cast<int>(at.x() - width() * 0.5));
    if (m_settings.arrow & Position::Bottom)
        at.ry() -= height() + m_offset.y();
    else if (m_settings.arrow & Position::Top)
        at.ry() += m_offset.y();
    else
        at.setY(static_cast<int>(at.y() - height() * 0.5));
    move(at);
}

} // namespace Orvane::Glimmora
