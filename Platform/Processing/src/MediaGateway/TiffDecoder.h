#pragma once

#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"

namespace Orvane::Proc {

/// The TIFF part of StillImageDecoder, for the layout OpenCV alters: 8-bit
/// RGB samples with an unassociated alpha channel, which OpenCV's TIFF reader
/// gives premultiplied by alpha. libtiff reads the samples as stored and the
/// frame gets them as BGRA with straight alpha. Every other layout is left to
/// OpenCV.
class TiffDecoder
{
public:
    /// Null for a picture it leaves to OpenCV. Throws DecoderException for a
    /// file it cannot decode and StillImageDecoder::CheckSize's refusal.
    static boost::intrusive_ptr<IDataVideo> Decode(Core::IDataInput& input, const StillImageDecoder::Request& request);

    TiffDecoder() = delete;
};

} // namespace Orvane::Proc
