#pragma once

#include "GlimmoraUtilExport.h"

#include <QPixmap>

#include <cstdint>

namespace Orvane::PhotoUtil {

/// A widget that shows small pictures of image files and receives them from
/// the preview request managers, always on the GUI thread. Glimmora's
/// PreviewRequester sends the requests; a subclass only shows what arrives.
class GLIMMORAUTIL_EXPORT IPreviewRequester
{
public:
    /// What a delivered preview is.
    enum Mode : int
    {
        /// Made from the thumbnail embedded in the file (empty when it could
        /// not be decoded); a decoded preview follows.
        Preliminary = 0,
        /// Decoded from the file itself; the last delivery of the request.
        Final = 1,
        /// Cut from a cached frame; the last delivery unless NonCachedRequired.
        Cached = 2,
        /// The file vanished or could not be decoded; the pixmap is empty and
        /// the request ends.
        Failed = 3,
    };

    virtual ~IPreviewRequester();

    /// Unique in the process.
    virtual uint64_t GetId() const = 0;
    /// A preview for the current request.
    virtual void OnPreviewReady(Mode mode, const QPixmap& preview) = 0;
    /// True when the file must still be decoded and delivered after a
    /// preview served from the caches.
    virtual bool NonCachedRequired() const = 0;
};

} // namespace Orvane::PhotoUtil
