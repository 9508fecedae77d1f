#pragma once

#include "Platform/Processing/src/MetadataKit/MetadataStore.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {

/// Writes metadata into an encoded image in memory through libexiv2.
class ExivWriter
{
public:
    ExivWriter() = delete;

    /// The bytes of `data` with the EXIF, IPTC and XMP tags, the comment and
    /// the ICC profile of `entries` in place of the image's own, and
    /// `thumbnail` (JPEG bytes, may be null) as its EXIF thumbnail; without a
    /// thumbnail an old one is removed, since it shows the image before it
    /// was edited. A tag the library cannot take is left out and logged. An
    /// image of a format the library cannot write (BMP) comes back as it was.
    /// Data the library cannot parse throws Proc::ProcException.
    static boost::intrusive_ptr<IBlob> Write(const std::vector<MetadataStore::Entry>& entries,
                                             const boost::intrusive_ptr<IBlob>& data,
                                             const boost::intrusive_ptr<IBlob>& thumbnail);
};

} // namespace Orvane::Proc
