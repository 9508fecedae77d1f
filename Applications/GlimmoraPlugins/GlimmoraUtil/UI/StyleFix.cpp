#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleFix.h"

#include "Applications/GlimmoraPlugins/Interfaces/PropertyConstants.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>

#include <algorithm>

namespace Orvane::Glimmora {

StyleFix& StyleFix::Instance()
{
    static StyleFix instance;
    return instance;
}

StyleFix::StyleFix(QObject* parent) : QObject(parent)
{
}

StyleFix::~StyleFix() = default;

StyleFix& StyleFix::TrackHover(QPointer<QWidget> widget, const QString& group)
{
    if (!widget || !qobject_cast<QAbstractButton*>(widget.data()))
        return *this;
    StyleSettings& settings = AddWidget(widget);
    settings.trackHover = true;
    settings.hoverGroup = group;
    if (!group.isEmpty())
        m_groups[group].push_back(widget);
    QWidget* raw = widget.data();
    connect(static_cast<QAbstractButton*>(raw), &QAbstractButton::clicked, this, [this, raw] {
        // A click opens menus and dialogs that take the Leave away: drop the
        // hover now, so the button does not stay lit behind them.
        auto found = m_widgets.find(raw);
        if (found != m_widgets.end())
            SetProperty(raw, found->second, "false", PropertyConstants::HOVERED);
    });
    return *this;
}

StyleFix& StyleFix::TrackOpacity(QPointer<QWidget> widget, double opacity)
{
    if (!widget)
        return *this;
    StyleSettings& settings = AddWidget(widget);
    settings.trackOpacity = true;
    settings.disabledOpacity = opacity;
    return *this;
}

StyleFix::StyleSettings& StyleFix::AddWidget(QPointer<QWidget> widget)
{
    QWidget* raw = widget.data();
    StyleSettings& settings = m_widgets[raw];
    connect(raw, &QObject::destroyed, this, [this, raw] { Forget(raw); });
    raw->installEventFilter(this);
    return settings;
}

void StyleFix::Forget(QWidget* widget)
{
    auto found = m_widgets.find(widget);
    if (found == m_widgets.end())
        return;
    auto group = m_groups.find(found->second.hoverGroup);
    if (group != m_groups.end()) {
        // The guarded pointer of the widget reads null by now.
        auto& members = group->second;
        members.erase(std::remove_if(members.begin(), members.end(),
                                     [widget](const QPointer<QWidget>& member) {
                                         return member.isNull() || member.data() == widget;
                                     }),
                      members.end());
    }
    m_widgets.erase(found);
}

void StyleFix::SetProperty(QWidget* widget, const StyleSettings& settings, const QString& value, const char* name)
{
    if (settings.hoverGroup.isEmpty()) {
        Util::ApplyWidgetStyle(widget, value, name);
        return;
    }
    auto group = m_groups.find(settings.hoverGroup);
    if (group == m_groups.end())
        return;
    for (const QPointer<QWidget>& member : group->second)
        if (member)
            Util::ApplyWidgetStyle(member, value, name);
}

bool StyleFix::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    auto found = m_widgets.find(widget);
    if (found == m_widgets.end())
        return false;
    const StyleSettings& settings = found->second;
    switch (event->type()) {
    case QEvent::Enter:
        if (!QApplication::activePopupWidget() && widget->isEnabled() && settings.trackHover) {
            Util::ApplyWidgetStyle(widget, "true", PropertyConstants::HOVERED);
            return true;
        }
        return false;
    case QEvent::Leave:
        if (!QApplication::activePopupWidget() && widget->isEnabled() && settings.trackHover) {
            SetProperty(widget, settings, "false", PropertyConstants::HOVERED);
            return true;
        }
        return false;
    case QEvent::Show:
        if (widget->isEnabled())
            return false;
        [[fallthrough]];
    case QEvent::EnabledChange:
        if (!settings.trackOpacity)
            return false;
        if (widget->isEnabled() || settings.disabledOpacity >= 1) {
            widget->setGraphicsEffect(nullptr);
        } else {
            auto* effect = new QGraphicsOpacityEffect(this);
            effect->setOpacity(settings.disabledOpacity);
            widget->setGraphicsEffect(effect);
        }
        return true;
    default:
        return false;
    }
}

} // namespace Orvane::Glimmora
