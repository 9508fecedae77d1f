#include "ZQtUtil/AlertBox.h"

#include "Platform/AppFramework/src/ZQtUtil/Headless.h"

#include <QAbstractButton>
#include <QGuiApplication>

#include <glog/logging.h>

namespace Orvane::Util {

namespace {

AlertBox::ExecHandler& ExecHandlerSlot()
{
    static AlertBox::ExecHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(AlertBox::Level level)
{
    switch (level) {
    case AlertBox::Error:
        return QMessageBox::Critical;
    case AlertBox::Question:
        return QMessageBox::Question;
    case AlertBox::Information:
    default:
        return QMessageBox::Information;
    }
}

} // namespace

AlertBox::AlertBox(Level level, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                   QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(IconOf(level), title, text, buttons, parent, flags), m_level(level)
{
}

AlertBox::~AlertBox() = default;

AlertBox::Level AlertBox::GetLevel() const
{
    return m_level;
}

QMessageBox::StandardButton AlertBox::Exec()
{
    // Copied: a handler may replace itself.
    const ExecHandler handler = ExecHandlerSlot();
    if (handler)
        return handler(*this);
    if (IsHeadless()) {
        const QMessageBox::StandardButton answer = EscapeAnswer();
        LOG(WARNING) << "Alert box not shown on a platform without a screen: \"" << text().toStdString()
                     << "\"; answered " << answer;
        return answer;
    }
    exec();
    QAbstractButton* clicked = clickedButton();
    return clicked ? standardButton(clicked) : QMessageBox::NoButton;
}

void AlertBox::showEvent(QShowEvent* event)
{
    const int asked = minimumWidth();
    QMessageBox::showEvent(event);
    if (asked > width())
        setFixedWidth(asked);
}

QMessageBox::StandardButton AlertBox::EscapeAnswer() const
{
    // What Escape would press: the escape button, else the only button, else
    // the first that rejects or says no.
    QAbstractButton* escape = escapeButton();
    const QList<QAbstractButton*> all = buttons();
    if (escape == nullptr && all.size() == 1)
        escape = all.first();
    for (const ButtonRole role : {RejectRole, NoRole}) {
        for (QAbstractButton* button : all) {
            if (escape == nullptr && buttonRole(button) == role)
                escape = button;
        }
    }
    return escape ? standardButton(escape) : QMessageBox::NoButton;
}

void AlertBox::Show(bool modal)
{
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    show();
}

QMessageBox::StandardButton AlertBox::Exec(Level level, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
{
    AlertBox box(level, title, text, buttons, parent, flags);
    return box.Exec();
}

AlertBox::ExecHandler AlertBox::SetExecHandler(ExecHandler handler)
{
    ExecHandler previous = std::move(ExecHandlerSlot());
    ExecHandlerSlot() = std::move(handler);
    return previous;
}

} // namespace Orvane::Util
