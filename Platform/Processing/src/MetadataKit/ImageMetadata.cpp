#include "MetadataKit/ImageMetadata.h"

#include "Platform/Processing/src/MetadataKit/ExivReader.h"
#include "Platform/Processing/src/MetadataKit/MetadataStore.h"

namespace Orvane::Proc {

boost::intrusive_ptr<IImageMetadata> ImageMetadata::Create()
{
    return boost::intrusive_ptr<IImageMetadata>(new MetadataStore());
}

boost::intrusive_ptr<IImageMetadata> ImageMetadata::Create(const ioPath& path,
                                                           const boost::intrusive_ptr<const Conf::IFormatCodecVideo>&)
{
    return boost::intrusive_ptr<IImageMetadata>(new MetadataStore(ExivReader::Read(path)));
}

} // namespace Orvane::Proc
