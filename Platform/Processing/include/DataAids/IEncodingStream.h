#pragma once

#include "ProcBridge/IStream.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {

class ICodecFactory;
class IDataBlob;
class IStreamVideo;

/// A stream that encodes the frames of a video stream, one encoded file per
/// frame (still-image codecs).
class PROCFRAMEWORK_EXPORT IEncodingStream : public virtual IStream
{
public:
    /// The next frame encoded; empty at the end of the input. Throws
    /// Core::NotEnoughResource when memory ran short and Proc::ProcException
    /// when a frame cannot be encoded.
    virtual boost::intrusive_ptr<IDataBlob> ReadData() = 0;

protected:
    ~IEncodingStream() override;
};

/// Asks the codec factory for an encoding stream over `input` with the codec
/// of the description tree `format` (IFormatCodec::GetParameters: the codec id
/// and, for JPEG, the quality, 1 best to 31 worst). Encodes JPEG ("mjpeg"),
/// PNG, BMP, TIFF, PPM, PGM, PBM and WebP through OpenCV from frames of any
/// pixel format the colour-space converter reads. Throws Proc::ProcException
/// for another codec id or a null factory or input.
PROCFRAMEWORK_EXPORT boost::intrusive_ptr<IEncodingStream>
CreateEncodingStream(const boost::intrusive_ptr<ICodecFactory>& codecFactory,
                     const boost::intrusive_ptr<IStreamVideo>& input, const Core::Property& format);

} // namespace Orvane::Proc
