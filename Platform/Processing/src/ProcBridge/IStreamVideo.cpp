#include "ProcBridge/IStreamVideo.h"

#include "ConfBridge/IFormatCodecVideo.h"

namespace Orvane::Proc {

IStreamVideo::~IStreamVideo() = default;

boost::intrusive_ptr<const Conf::IFormatCodec> IStreamVideo::GetFormatCodecBase() const
{
    return GetFormatCodec();
}

} // namespace Orvane::Proc
