#pragma once

#include "AppFrameworkExport.h"

#include <QString>
#include <Qt>

class QObject;

namespace Orvane::App {

/// Reads the dynamic properties by which actions and buttons ask for a
/// hotkey: "hotkeyTag" names the hotkey, "hotkeyContextTag" says where its
/// keys act ("application", "widget" or "window").
class APPFRAMEWORK_EXPORT TagsProvider
{
public:
    static const char* const HOTKEY_TAG;
    static const char* const HOTKEY_CONTEXT_TAG;
    /// The connector id on which handlers announce a hotkey that was used.
    static const char* const HOTKEY_APPLIED_EVENT;

    TagsProvider();
    virtual ~TagsProvider();

    /// The hotkey name the object carries; empty when it carries none.
    virtual QString hotkeyTag(const QObject* object) const;
    /// The context the object names; a window shortcut when it names none
    /// or one this toolkit does not know.
    virtual Qt::ShortcutContext hotkeyContext(const QObject* object) const;
};

} // namespace Orvane::App
