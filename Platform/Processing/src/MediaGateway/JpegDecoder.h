#pragma once

#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"

namespace Orvane::Proc {

/// The JPEG part of StillImageDecoder: libjpeg-turbo reads the file as it
/// decodes and writes grey, BGR, RGB, BGRA or RGBA rows straight into the
/// frame. Pictures of four components (CMYK, YCCK) are left to OpenCV, which
/// turns them into BGR.
class JpegDecoder
{
public:
    /// Null for a picture it leaves to OpenCV. Throws DecoderException for a
    /// file it cannot decode and StillImageDecoder::CheckSize's refusal.
    static boost::intrusive_ptr<IDataVideo> Decode(Core::IDataInput& input, const StillImageDecoder::Request& request);

    JpegDecoder() = delete;
};

} // namespace Orvane::Proc
