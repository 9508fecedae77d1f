#pragma once

#include "GlimmoraUtilExport.h"

#include <QList>

class QAction;
class QObject;

namespace Orvane::Glimmora {

/// Gives tagged actions outside the main window (undo panels, copy and paste)
/// the keys of their hotkey now and at every later change of the table. The
/// handler and parser it makes are children of `parent` and die with it.
GLIMMORAUTIL_EXPORT void ParseHotkeyActions(QList<QAction*> actions, QObject* parent);

} // namespace Orvane::Glimmora
