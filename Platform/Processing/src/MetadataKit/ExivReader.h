#pragma once

#include "Platform/Processing/src/MetadataKit/MetadataStore.h"
#include "XylFilesystem/ioPath.h"

#include <vector>

namespace Orvane::Proc {

/// Reads the metadata of an image file through libexiv2.
class ExivReader
{
public:
    ExivReader() = delete;

    /// What the reader takes from a file.
    struct Contents
    {
        std::vector<MetadataStore::Entry> entries;
        /// The EXIF thumbnail's bytes; null when the file has none.
        boost::intrusive_ptr<const IBlob> thumbnail;
    };

    /// The tags of the file in the order the library lists them: EXIF, IPTC,
    /// XMP, then the XMP packet, the comment and the ICC profile. A tag that
    /// repeats keeps its first value. No file, or a format the library does
    /// not know: no tags. An unreadable file or damaged metadata throws
    /// Proc::ProcException with TagDescription and TagFilename. A thumbnail
    /// the library cannot extract is left out, since the tags are still good.
    static Contents Read(const ioPath& path);
};

} // namespace Orvane::Proc
