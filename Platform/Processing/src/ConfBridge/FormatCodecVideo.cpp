#include "Platform/Processing/src/ConfBridge/FormatCodecVideo.h"

namespace Orvane::Conf {

FormatCodecVideo::FormatCodecVideo() : m_parameters("parameters"), m_privateOptions("options")
{
}

FormatCodecVideo::FormatCodecVideo(const FormatCodecVideo& other)
    : IRefCountable(),
      IFormatCodec(),
      IFormatCodecVideo(),
      m_refCount(),
      m_parameters(other.m_parameters),
      m_privateOptions(other.m_privateOptions)
{
}

FormatCodecVideo::~FormatCodecVideo() = default;

boost::intrusive_ptr<IFormatCodecVideo> FormatCodecVideo::Clone() const
{
    return boost::intrusive_ptr<IFormatCodecVideo>(new FormatCodecVideo(*this));
}

Core::Property& FormatCodecVideo::GetParametersForUpdate()
{
    return m_parameters;
}

const Core::Property& FormatCodecVideo::GetParameters() const
{
    return m_parameters;
}

void FormatCodecVideo::SetParameters(const Core::Property& parameters)
{
    m_parameters = parameters;
}

const Core::Property& FormatCodecVideo::GetPrivateOptions() const
{
    return m_privateOptions;
}

void FormatCodecVideo::SetPrivateOptions(const Core::Property& options)
{
    m_privateOptions = options;
}

} // namespace Orvane::Conf
