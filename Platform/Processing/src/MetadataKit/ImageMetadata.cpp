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
    ExivReader::Contents contents = ExivReader::Read(path);
    return boost::intrusive_ptr<IImageMetadata>(
        new MetadataStore(std::move(contents.entries), std::move(contents.thumbnail)));
}

} // namespace Orvane::Proc
