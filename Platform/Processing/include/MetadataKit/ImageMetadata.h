#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "ProcFrameworkExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

/// The creators of image metadata objects.
/// @code
/// boost::intrusive_ptr<Proc::IImageMetadata> metadata = Proc::ImageMetadata::Create(ioPath("photo.jpg"), nullptr);
/// Core::Property x = metadata->GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
///                                       Proc::IImageMetadata::TAG_XRESOLUTION); // TextValue "300/1"
/// @endcode
class PROCFRAMEWORK_EXPORT ImageMetadata
{
public:
    ImageMetadata() = delete;

    /// A new, empty metadata object holding the first reference.
    static boost::intrusive_ptr<IImageMetadata> Create();
    /// The metadata of an image file: its EXIF, IPTC and XMP tags in file
    /// order, its XMP packet, comment and ICC profile. The format is told by
    /// the file's content, so the codec description (which may be null) adds
    /// nothing. A path where no file exists, and a file of a format that holds
    /// no metadata the reader knows, give an empty object, so that an image
    /// without a source file still has metadata. A file that cannot be read,
    /// or whose metadata is damaged, throws Proc::ProcException with
    /// TagDescription and TagFilename.
    static boost::intrusive_ptr<IImageMetadata>
    Create(const ioPath& path, const boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec);
};

} // namespace Orvane::Proc
