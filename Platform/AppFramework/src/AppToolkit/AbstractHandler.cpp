#include "AppToolkit/AbstractHandler.h"

#include "ZQtUtil/ObjectsConnector.h"

namespace Orvane::App {

AbstractHandler::AbstractHandler(QObject* parent) : QObject(parent)
{
    // Statistics of zooming and the like count keys apart from clicks.
    Util::ObjectsConnector::registerEmitter(QString::fromLatin1(HOTKEY_APPLIED_EVENT), this,
                                            QStringLiteral("2hotkeyApplied(QString)"), false);
}

AbstractHandler::~AbstractHandler() = default;

} // namespace Orvane::App
