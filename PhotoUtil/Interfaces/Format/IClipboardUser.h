#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <string>

class QPixmap;

namespace Orvane::PhotoUtil {

/// What the clipboard functions report to their caller (the editor's copy
/// and paste actions implement it). They call it synchronously and keep no
/// reference to it afterwards.
class GLIMMORAPHOTOUTILINT_EXPORT IClipboardUser
{
public:
    IClipboardUser();
    IClipboardUser(const IClipboardUser&);
    IClipboardUser& operator=(const IClipboardUser&);

    /// What the clipboard offers: 0 nothing to paste, 1 an image, 2 scene
    /// items.
    virtual void OnClipboardHasData(int kind) = 0;
    /// An image to paste; a null pixmap when nothing usable was found.
    virtual void OnPasteImage(const QPixmap& pixmap) = 0;
    /// The serialised scene items to paste.
    virtual void OnPasteSceneItems(const std::string& items) = 0;

protected:
    virtual ~IClipboardUser();
};

} // namespace Orvane::PhotoUtil
