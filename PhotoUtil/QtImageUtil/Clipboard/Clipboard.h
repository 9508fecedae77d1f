#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QPixmap;

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Util {
class ImageUtils;
}

namespace Orvane::PhotoUtil {

class IClipboardUser;

/// The MIME type of the editor's serialised scene items on the clipboard.
/// Its bytes are whatever the caller copied; this library never reads them.
QTGLIMMORAIMAGEUTIL_EXPORT extern const QString MIME_SCENE_ITEMS;
/// Fragments of clipboard format names (case-sensitive) that mark image data
/// to be taken through Qt's own conversion before any other image source.
QTGLIMMORAIMAGEUTIL_EXPORT extern const QStringList IMAGE_FORMAT_FRAGMENTS;

/// Replaces the clipboard content by the scene-item bytes, all of them
/// (embedded zero bytes included), under MIME_SCENE_ITEMS only.
QTGLIMMORAIMAGEUTIL_EXPORT void CopyToClipboard(IClipboardUser& user, const std::string& sceneItems);
/// Replaces the clipboard content by the image; a null pixmap leaves the
/// clipboard as it is.
QTGLIMMORAIMAGEUTIL_EXPORT void CopyToClipboard(IClipboardUser& user, const QPixmap& pixmap);
/// Tells the user, through one OnClipboardHasData call, what could be pasted
/// now: 2 scene items, 1 an image (image data, an image file URL, a bitmap),
/// 0 nothing. Opens no file and decodes nothing but Qt's image data.
QTGLIMMORAIMAGEUTIL_EXPORT void CheckClipboardHasData(IClipboardUser& user);
/// Pastes: the scene items through OnPasteSceneItems, else the best image
/// through OnPasteImage (a null pixmap when there is none); exactly one call.
/// Image files named by URLs are loaded with `factories` (never null).
QTGLIMMORAIMAGEUTIL_EXPORT void GetClipboardData(IClipboardUser& user, const Util::ImageUtils& imageUtils,
                                                 const Proc::ICoreFactories* factories);

/// Calls `callback` (which must be callable) on the GUI thread, directly,
/// every time the clipboard content changes, until the caller disconnects the
/// returned connection or the application ends.
QTGLIMMORAIMAGEUTIL_EXPORT QMetaObject::Connection
SubscribeOnClipboardDataChanged(const std::function<void()>& callback);

} // namespace Orvane::PhotoUtil
