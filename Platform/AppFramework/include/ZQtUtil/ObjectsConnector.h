#pragma once

#include "AppFrameworkExport.h"

#include <QString>

class QObject;

namespace Orvane::Util {

/// A bus of Qt signals by name, across libraries that do not know each
/// other's classes. Objects register under a connector id as emitter of one of
/// their signals or as receiver with one of their slots, in Qt's macro form
/// ("2" and the signal, "1" and the slot); every emitter under an id reaches
/// every receiver under it, whichever registered first:
/// @code
/// Util::ObjectsConnector::registerEmitter(ids::OPEN_FILE, this, SIGNAL(openFile(const QString&)), false);
/// Util::ObjectsConnector::registerReceiver(ids::OPEN_FILE, band, SLOT(OnOpenFile(const QString&)), false);
/// @endcode
/// With the flag false the slot runs inside the emission (so a receiver can
/// fill a reference argument before the emitter reads it); true queues it to
/// the receiver's thread. When the two ends ask differently, the queued
/// delivery wins. An object's own signal never reaches its own slot; a
/// repeated registration counts once; registrations end with their object.
/// Any thread may register.
class APPFRAMEWORK_EXPORT ObjectsConnector
{
public:
    static void registerEmitter(const QString& id, QObject* emitter, const QString& signal, bool queued);
    static void registerReceiver(const QString& id, QObject* receiver, const QString& slot, bool queued);
    /// Ends one registration of a receiver; its slot no longer runs for that id.
    static void unregisterReceiver(const QString& id, QObject* receiver, const QString& slot);

    ObjectsConnector() = delete;
};

} // namespace Orvane::Util
