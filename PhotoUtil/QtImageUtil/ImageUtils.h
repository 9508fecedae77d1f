#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <boost/intrusive_ptr.hpp>

class QByteArray;
class QImage;
class QPixmap;
class QString;

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoUtil {

/// The bridge between Qt images and frames: encoded bytes or image files into
/// frames (BGR24 or BGRA) or pixmaps, and QImage into a new frame. Stateless;
/// every operation takes the application's core factories (never null) and
/// builds what it needs for the one call. LoadPixmap makes a QPixmap and so
/// belongs to the GUI thread; the rest runs on any thread.
/// @code
/// boost::intrusive_ptr<Proc::IDataVideo> frame = ImageUtils::LoadFrame(factories, path);
/// if (!frame)
///     return; // the reason is in the log
/// @endcode
class QTGLIMMORAIMAGEUTIL_EXPORT ImageUtils
{
public:
    /// Still frames made here carry this duration (and time stamp 0).
    static constexpr int64_t STILL_FRAME_DURATION = 40000;

    /// The decoded image in memory; null (with a warning in the log) when it
    /// cannot be decoded. Never throws.
    static boost::intrusive_ptr<Proc::IDataVideo> LoadFrame(const Proc::ICoreFactories* factories,
                                                            const boost::intrusive_ptr<const IBlob>& blob);
    /// The decoded image file; null (with a warning in the log) when it cannot
    /// be loaded. Never throws.
    static boost::intrusive_ptr<Proc::IDataVideo> LoadFrame(const Proc::ICoreFactories* factories, const QString& path);
    /// The encoded bytes decoded from memory (no temporary file); a null
    /// pixmap when nothing is decoded. Failures of the effect factory and of
    /// the reading effect reach the caller.
    static QPixmap LoadPixmap(const Proc::ICoreFactories* factories, const QByteArray& bytes);
    /// The image file as a pixmap; a null pixmap when it cannot be loaded.
    static QPixmap LoadPixmap(const Proc::ICoreFactories* factories, const QString& path);
    /// A new frame holding a copy of the image's pixel rows, in the framework
    /// format of the image's own (else after a conversion to 32-bit ARGB),
    /// pixel aspect 1:1, time 0, duration STILL_FRAME_DURATION. Null when the
    /// image has no pixels or cannot be converted. Never throws.
    static boost::intrusive_ptr<Proc::IDataVideo> ImageToFrame(const Proc::ICoreFactories* factories,
                                                               const QImage& image);
};

} // namespace Orvane::PhotoUtil
