#pragma once

#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"

#include <string>

namespace Orvane::Proc {

/// Decodes a packet holding a whole still-image file with OpenCV's codecs,
/// without applying any orientation the file records: 8-bit grey, BGR or BGRA
/// frames (deeper samples are scaled to 8 bits), time 0, duration 1,000,000.
/// The frame keeps the decoded picture's memory (no copy).
class StillImageDecoder
{
public:
    /// Throws Proc::DecoderException "Cannot decode image" (with TagCodecID)
    /// when the bytes do not decode.
    static boost::intrusive_ptr<IDataVideo> Decode(const IDataPacket& packet, const std::string& codecId,
                                                   uint32_t aspectX, uint32_t aspectY);

    StillImageDecoder() = delete;
};

} // namespace Orvane::Proc
