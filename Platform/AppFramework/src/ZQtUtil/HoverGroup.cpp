#include "ZQtUtil/HoverGroup.h"

#include <QEvent>

namespace Orvane::Util {

HoverGroup::HoverGroup(QObject* parent) : QObject(parent)
{
}

HoverGroup::~HoverGroup() = default;

void HoverGroup::Add(QWidget* widget)
{
    if (!widget)
        return;
    // Styles draw the hover state only for widgets that track it.
    widget->setAttribute(Qt::WA_Hover, true);
    widget->installEventFilter(this);
    m_widgets.emplace_back(widget);
}

bool HoverGroup::IsHovered() const
{
    return m_hovered;
}

bool HoverGroup::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        m_entered.insert(watched);
        SetHovered(true);
        break;
    case QEvent::Leave:
        // Moving from one member onto the next leaves the first just before
        // it enters the second; both happen before the next paint.
        m_entered.erase(watched);
        SetHovered(!m_entered.empty());
        break;
    case QEvent::Destroy:
        m_entered.erase(watched);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HoverGroup::SetHovered(bool hovered)
{
    m_hovered = hovered;
    for (const QPointer<QWidget>& widget : m_widgets) {
        if (!widget)
            continue;
        widget->setAttribute(Qt::WA_UnderMouse, hovered);
        widget->update();
    }
}

} // namespace Orvane::Util
