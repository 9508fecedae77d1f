#pragma once

#include "AppFrameworkExport.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

namespace Orvane::App {

/// Something that puts hotkeys on the objects it knows: it receives the whole
/// table, hotkey name to key sequences, each time the table changes.
class APPFRAMEWORK_EXPORT IHotkeyEditor
{
public:
    virtual ~IHotkeyEditor();
    virtual void setHotkeyMap(const QHash<QString, QList<QKeySequence>>& hotkeys) = 0;
};

} // namespace Orvane::App
