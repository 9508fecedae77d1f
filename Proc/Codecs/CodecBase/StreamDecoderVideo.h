#pragma once

#include "Proc/Codecs/CodecBase/StreamDecoderBaseImpl.h"
#include "ProcBridge/IStreamVideo.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::Proc::Codec {

class DecoderInternalVideo;

/// The decoding video stream: frames of one video decoder over a packet
/// stream. A gap before a frame (after a seek, or between frames) is filled
/// with copies of the frame that follows it, each at most 40 ms long.
/// @code
/// std::unique_ptr<Proc::Codec::DecoderInternalVideo> decoder(new MyDecoder);
/// boost::intrusive_ptr<Proc::IStreamVideo> frames = Proc::Codec::StreamDecoderVideo::Create(packets, decoder);
/// @endcode
class StreamDecoderVideo final : public StreamDecoderImpl<IStreamVideo>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Longest filler frame, in microseconds.
    static constexpr int64_t MAX_FILLER_DURATION = 40000;

    /// A new decoding stream that owns the decoder. Throws
    /// Proc::DecoderException "Media type of input stream is incompatible with
    /// video decoder." (the decoder then stays with the caller) and the
    /// failures of the construction (the decoder is then destroyed).
    static boost::intrusive_ptr<IStreamVideo> Create(const boost::intrusive_ptr<IStreamRaw>& parent,
                                                     std::unique_ptr<DecoderInternalVideo>& decoder);

protected:
    boost::intrusive_ptr<IDataVideo> MakeFiller(const boost::intrusive_ptr<IDataVideo>& next,
                                                const int64_t& expected) override;

private:
    StreamDecoderVideo(const boost::intrusive_ptr<IStreamRaw>& parent, std::unique_ptr<Decoder>& decoder);
    ~StreamDecoderVideo() override;

    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc::Codec
