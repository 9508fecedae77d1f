#include "Platform/Processing/src/MediaGateway/StillImageDecoderCreator.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "Platform/Processing/src/MediaGateway/StillImageDecodingStream.h"

#include <vector>

namespace Orvane::Proc {

StillImageDecoderCreator::StillImageDecoderCreator(const std::string& codecId)
    : IDecoderCreator(codecId, ImplNames::FFMPEG, true)
{
}

StillImageDecoderCreator::~StillImageDecoderCreator() = default;

bool StillImageDecoderCreator::IsAvailable() const
{
    return true;
}

boost::intrusive_ptr<IStream> StillImageDecoderCreator::Create(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                               const boost::intrusive_ptr<const IEffectFactory>&) const
{
    return boost::intrusive_ptr<IStream>(new StillImageDecodingStream(stream));
}

const std::vector<std::string>& StillImageDecoderCreator::GetCodecIds()
{
    typedef Conf::IFormatCodecVideo V;
    static const std::vector<std::string> ids{V::CODEC_ID_MJPEG, V::CODEC_ID_PNG, V::CODEC_ID_BMP, V::CODEC_ID_TIFF,
                                              V::CODEC_ID_WEBP,  V::CODEC_ID_PBM, V::CODEC_ID_PGM, V::CODEC_ID_PPM};
    return ids;
}

} // namespace Orvane::Proc
