#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/CustomHotkeyButtonHandler.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QRect>
#include <QToolTip>

namespace Orvane::Glimmora {

CustomHotkeyButtonHandler::CustomHotkeyButtonHandler(QObject* parent) : App::HotkeyButtonHandler(parent)
{
}

CustomHotkeyButtonHandler::~CustomHotkeyButtonHandler() = default;

bool CustomHotkeyButtonHandler::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (event->type() != QEvent::ToolTip || !button)
        return App::HotkeyButtonHandler::eventFilter(watched, event);
    const auto found = hotkeyMap().constFind(hotkeyTag(button));
    if (found == hotkeyMap().cend() || found->isEmpty())
        return App::HotkeyButtonHandler::eventFilter(watched, event);
    QString keys;
    for (const QKeySequence& key : *found) {
        keys = key.toString(QKeySequence::NativeText);
        if (!keys.isEmpty())
            break;
    }
    const QString tip = HotkeyNames::TOOL_TIP_FORMAT.arg(button->toolTip(), keys).trimmed();
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, button, QRect(), button->toolTipDuration());
    return true;
}

} // namespace Orvane::Glimmora
