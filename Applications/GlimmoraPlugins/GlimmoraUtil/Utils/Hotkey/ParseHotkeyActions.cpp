#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/ParseHotkeyActions.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyManager.h"

#include "AppToolkit/ActionParser.h"
#include "AppToolkit/HotkeyActionHandler.h"

namespace Orvane::Glimmora {

void ParseHotkeyActions(QList<QAction*> actions, QObject* parent)
{
    auto* parser = new App::ActionParser(parent);
    auto* handler = new App::HotkeyActionHandler(parent);
    HotkeyManager::get().addHandler(handler);
    parser->addHandler(handler);
    parser->parseActions(actions);
}

} // namespace Orvane::Glimmora
