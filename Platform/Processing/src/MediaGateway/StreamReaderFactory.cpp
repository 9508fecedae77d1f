#include "Platform/Processing/src/MediaGateway/StreamReaderFactory.h"

#include "ConfBridge/IFormatCodec.h"
#include "MediaGateway/MediaRegistry.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamVideo.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc {

StreamReaderFactory::StreamReaderFactory(const MediaRegistry& registry, bool loadDefaults,
                                         const boost::intrusive_ptr<const IEffectFactory>& effects)
    : m_registry(registry), m_loadDefaults(loadDefaults), m_effects(effects)
{
}

StreamReaderFactory::~StreamReaderFactory() = default;

boost::intrusive_ptr<IStreamVideo>
StreamReaderFactory::CreateVideoReader(const boost::intrusive_ptr<IStreamRaw>& stream,
                                       const std::string& implName) const
{
    if (!stream)
        boost::throw_exception(std::invalid_argument("CreateVideoReader needs a stream\n" + GetCallStack()));
    if (m_loadDefaults)
        const_cast<MediaRegistry&>(m_registry).EnsureDefaultPlugins();
    const boost::intrusive_ptr<const Conf::IFormatCodec> format = stream->GetFormatCodecBase();
    const std::string codecId = format ? format->GetCodecID() : Conf::IFormatCodec::CODEC_ID_NONE;
    const boost::intrusive_ptr<IDecoderCreator> creator = m_registry.FindDecoderCreator(codecId, implName);
    if (!creator)
        boost::throw_exception(DecoderException() << TagDescription("Decoder not found") << TagCodecID(codecId)
                                                  << TagCodecImlp(implName) << TagCallStack(GetCallStack()));
    const boost::intrusive_ptr<IStream> decoding = creator->Create(stream, m_effects);
    boost::intrusive_ptr<IStreamVideo> video(dynamic_cast<IStreamVideo*>(decoding.get()));
    if (!video)
        boost::throw_exception(DecoderException()
                               << TagDescription("The decoder does not give video frames") << TagCodecID(codecId)
                               << TagCodecImlp(creator->GetImplName()) << TagCallStack(GetCallStack()));
    return video;
}

} // namespace Orvane::Proc
