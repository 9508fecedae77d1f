#include "MediaGateway/DecodeStillImage.h"

#include "ConfBridge/IFormatCodec.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "Platform/Processing/src/MediaGateway/StillImageDecoder.h"
#include "ProcBridge/DecoderException.h"
#include "XylIO/DataInputMemory.h"

#include <boost/exception/get_error_info.hpp>

namespace Orvane::Proc {

boost::intrusive_ptr<IDataVideo> DecodeStillImage(const uint8_t* data, size_t size)
{
    if (!data || size == 0)
        return nullptr;
    const boost::intrusive_ptr<Core::IDataInput> input = Core::DataInputMemory::Create(data, size);
    try {
        return StillImageDecoder::Decode(*input, Conf::IFormatCodec::CODEC_ID_NONE, StillImageDecoder::Request());
    } catch (const DecoderException& e) {
        if (boost::get_error_info<TagPixelLimit>(e))
            throw;
        return nullptr;
    }
}

} // namespace Orvane::Proc
