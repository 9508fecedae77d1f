#pragma once

#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"

namespace Orvane::Proc {

/// The PNG part of StillImageDecoder: libpng reads the file as it decodes and
/// writes grey, BGR, RGB, BGRA or RGBA rows straight into the frame, with the
/// channels OpenCV gives the file (alpha for an alpha channel and for the
/// transparency chunk of a colour picture). Pictures of 16-bit samples are
/// left to OpenCV, which scales them to 8 bits.
class PngDecoder
{
public:
    /// Null for a picture it leaves to OpenCV. Throws DecoderException for a
    /// file it cannot decode and StillImageDecoder::CheckSize's refusal.
    static boost::intrusive_ptr<IDataVideo> Decode(Core::IDataInput& input, const StillImageDecoder::Request& request);

    PngDecoder() = delete;
};

} // namespace Orvane::Proc
