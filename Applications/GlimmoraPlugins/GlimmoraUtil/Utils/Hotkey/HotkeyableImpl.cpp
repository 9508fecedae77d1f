#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyableImpl.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "ZQtUtil/ObjectsConnector.h"

namespace Orvane::Glimmora {

HotkeyableImpl::HotkeyableImpl(QObject* parent) : QObject(parent)
{
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_ACTION, this,
                                            QStringLiteral("2parse(QAction*)"), false);
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_MENU, this,
                                            QStringLiteral("2parse(QMenu*)"), false);
    Util::ObjectsConnector::registerEmitter(Hotkey::IObjectsConnectorID::PARSE_WIDGET, this,
                                            QStringLiteral("2parse(QWidget*)"), false);
}

} // namespace Orvane::Glimmora
