#pragma once

#include <QAbstractSpinBox>
#include <QWidget>

namespace Orvane::Glimmora {

namespace Detail {

/// An invisible stop in the tab chain that passes the focus on to its target
/// and then runs a function on it. It lets a chain of fields wrap around or
/// step back into a field with its text selected. Owned by the target's
/// parent.
template <class Target, class Function>
class FocusForwarder : public QWidget
{
public:
    FocusForwarder(Target* target, Function function)
        : QWidget(target->parentWidget()), m_target(target), m_function(function)
    {
        setFocusPolicy(Qt::WheelFocus);
        setFixedSize(0, 0);
    }

protected:
    void focusInEvent(QFocusEvent*) override
    {
        m_target->setFocus(Qt::OtherFocusReason);
        m_function(m_target);
    }

private:
    Target* m_target;
    Function m_function;
};

} // namespace Detail

/// The forwarder that selects the target field's text.
template <class Target>
class FocusForwarderSelect : public Detail::FocusForwarder<Target, void (*)(Target*)>
{
public:
    explicit FocusForwarderSelect(Target* target)
        : Detail::FocusForwarder<Target, void (*)(Target*)>(target, [](Target* t) { t->selectAll(); })
    {
    }
};

} // namespace Orvane::Glimmora
