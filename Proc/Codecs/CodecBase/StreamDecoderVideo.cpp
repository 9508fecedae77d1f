#include "Proc/Codecs/CodecBase/StreamDecoderVideo.h"

#include "Proc/Codecs/CodecBase/DecoderInternalVideo.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc::Codec {

StreamDecoderVideo::StreamDecoderVideo(const boost::intrusive_ptr<IStreamRaw>& parent,
                                       std::unique_ptr<Decoder>& decoder)
    : StreamDecoderImpl<IStreamVideo>(parent, decoder)
{
}

StreamDecoderVideo::~StreamDecoderVideo() = default;

boost::intrusive_ptr<IStreamVideo> StreamDecoderVideo::Create(const boost::intrusive_ptr<IStreamRaw>& parent,
                                                              std::unique_ptr<DecoderInternalVideo>& decoder)
{
    // An empty parent is refused by the stream base.
    if (parent) {
        const MediaType type = parent->GetMediaType();
        if (type != MEDIA_TYPE_VIDEO)
            BOOST_THROW_EXCEPTION(DecoderException()
                                  << TagDescription("Media type of input stream is incompatible with video decoder.")
                                  << TagMediaType(type) << TagCallStack(GetCallStack()));
    }
    // From here the decoder is the stream's: a failed construction destroys it.
    std::unique_ptr<Decoder> owned(decoder.release());
    return boost::intrusive_ptr<IStreamVideo>(new StreamDecoderVideo(parent, owned));
}

boost::intrusive_ptr<IDataVideo> StreamDecoderVideo::MakeFiller(const boost::intrusive_ptr<IDataVideo>& next,
                                                                const int64_t& expected)
{
    const int64_t gap = static_cast<int64_t>(
        std::min<__int128>(static_cast<__int128>(next->GetTime()) - expected, MAX_FILLER_DURATION));
    boost::intrusive_ptr<IDataVideo> filler = next->Copy(IDataVideo::COPY_MODE_SHARED);
    filler->SetTime(expected);
    filler->SetDuration(gap);
    return filler;
}

} // namespace Orvane::Proc::Codec
