#pragma once

#include "AppFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

class QImage;
class QPixmap;

namespace Orvane::Proc {
class IDataVideo;
class IFactoryDataVideo;
} // namespace Orvane::Proc

namespace Orvane::Util {

/// Turns frames of the processing framework into Qt images. Frames whose
/// pixel format has a QImage twin (FindImageFormat) are copied row by row;
/// PAL8 becomes an indexed image with the frame's palette; any other format is
/// first converted to BGRA by the framework's colour-space converter.
/// @code
/// Util::ImageUtils utils;
/// label->setPixmap(utils.FrameToPixmap(frame));
/// @endcode
class APPFRAMEWORK_EXPORT ImageUtils
{
public:
    ImageUtils();
    ImageUtils(const ImageUtils&);
    ImageUtils& operator=(const ImageUtils&);
    ~ImageUtils();

    /// A new image of the frame's visible size holding a copy of its pixels; a
    /// null image for a null frame or one the converter cannot handle. Any
    /// thread.
    QImage FrameToImage(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    /// FrameToImage as a pixmap; GUI thread only.
    QPixmap FrameToPixmap(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    /// A frame of the framework's system-memory kind holding the pixmap's
    /// pixels: BGRA for pixmaps with alpha (not premultiplied, so that
    /// FrameToPixmap gives the same colours back), else BGRA with opaque
    /// alpha. Where the pixmap's layout already is one of those, the frame
    /// reads the pixmap's own memory, which it keeps alive, instead of a copy:
    /// hand it to effects that make new frames, or Copy it deeply before
    /// writing into it. Null for a null pixmap or a null factory. GUI thread
    /// only.
    boost::intrusive_ptr<Proc::IDataVideo> PixmapToFrame(const QPixmap& pixmap,
                                                         const Proc::IFactoryDataVideo* factory) const;
};

} // namespace Orvane::Util
