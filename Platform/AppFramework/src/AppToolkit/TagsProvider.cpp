#include "AppToolkit/TagsProvider.h"

#include <QObject>
#include <QVariant>

namespace Orvane::App {

const char* const TagsProvider::HOTKEY_TAG = "hotkeyTag";
const char* const TagsProvider::HOTKEY_CONTEXT_TAG = "hotkeyContextTag";
const char* const TagsProvider::HOTKEY_APPLIED_EVENT = "HOTKEY_APPLIED_EVENT";

TagsProvider::TagsProvider() = default;

TagsProvider::~TagsProvider() = default;

QString TagsProvider::hotkeyTag(const QObject* object) const
{
    return object ? object->property(HOTKEY_TAG).toString() : QString();
}

Qt::ShortcutContext TagsProvider::hotkeyContext(const QObject* object) const
{
    const QString context = object ? object->property(HOTKEY_CONTEXT_TAG).toString() : QString();
    if (context == QLatin1String("application"))
        return Qt::ApplicationShortcut;
    if (context == QLatin1String("widget"))
        return Qt::WidgetShortcut;
    return Qt::WindowShortcut;
}

} // namespace Orvane::App
