#include "Proc/Codecs/RawStillDecoder/CreateDecoderStream.h"

#include "Proc/Codecs/CodecBase/StreamDecoderVideo.h"
#include "Proc/Codecs/RawStillDecoder/RawStillDecoder.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamRaw.h"

#include <memory>

namespace Orvane::Proc::Codec::LIBRAW {

boost::intrusive_ptr<IStreamVideo> CreateDecoderStream(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                       const boost::intrusive_ptr<const IEffectFactory>&)
{
    // Whatever path this takes, the decoder ends up owned by the stream or
    // destroyed here.
    std::unique_ptr<DecoderInternalVideo> decoder(new RawStillDecoder);
    return StreamDecoderVideo::Create(stream, decoder);
}

} // namespace Orvane::Proc::Codec::LIBRAW
