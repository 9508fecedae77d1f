#pragma once

#include "Proc/Codecs/CodecBase/DecoderInternal.h"
#include "ProcBridge/IStreamVideo.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/rational.hpp>

#include <cstdint>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::Proc::Codec {

/// Base of video decoders. Its Decode holds each decoded frame back until the
/// next one tells when it ends, so that frames without a duration of their
/// own get the time up to their successor (the last one a frame period from
/// GetFrameRate). A decoder that knows its frames' durations replaces Decode.
class DecoderInternalVideo : public DecoderInternal<IStreamVideo>
{
public:
    DecoderInternalVideo();
    ~DecoderInternalVideo() override;

    /// Drops the held frame.
    void SetSeekPosition(int64_t position) override;
    void Reset() override;
    boost::intrusive_ptr<IDataVideo> Decode(const boost::intrusive_ptr<const IDataPacket>& packet) override;

    /// One packet to at most one frame; the packet is never empty.
    virtual boost::intrusive_ptr<IDataVideo> DecodeInternal(const boost::intrusive_ptr<const IDataPacket>& packet) = 0;
    /// Frames per second of the stream.
    virtual boost::rational<int64_t> GetFrameRate() const = 0;

private:
    boost::intrusive_ptr<IDataVideo> m_heldFrame;
};

} // namespace Orvane::Proc::Codec
