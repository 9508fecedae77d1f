#include "ProcBridge/IImageMetadata.h"

#include "Platform/Processing/src/ProcBridge/ImageMetadata.h"

namespace Orvane::Proc {

IImageMetadata::~IImageMetadata() = default;

boost::intrusive_ptr<IImageMetadata> IImageMetadata::Create()
{
    return boost::intrusive_ptr<IImageMetadata>(new ImageMetadata());
}

} // namespace Orvane::Proc
