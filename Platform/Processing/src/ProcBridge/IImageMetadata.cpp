#include "ProcBridge/IImageMetadata.h"

#include "MetadataKit/ImageMetadata.h"

namespace Orvane::Proc {

IImageMetadata::~IImageMetadata() = default;

boost::intrusive_ptr<IImageMetadata> IImageMetadata::Create()
{
    return ImageMetadata::Create();
}

} // namespace Orvane::Proc
