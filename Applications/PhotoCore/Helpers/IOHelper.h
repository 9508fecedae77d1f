#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

class MetadataSettings;

namespace Helpers {

/// The preparation of a freshly loaded image before anything is shown.
class GLIMMORAPHOTOCORE_EXPORT IOHelper
{
public:
    IOHelper() = delete;

    /// Remembers the compression of the file for a later save: when the
    /// metadata's EXIF compression code is one that TIFF can write again, the
    /// format settings get a compression setting with its algorithm. A code
    /// that is missing, no number or not one of those changes nothing.
    static void LoadPrepareCompression(MetadataSettings& metadataSettings);

private:
    /// EXIF (TIFF) compression code to the TIFF save algorithm.
    static const std::map<int, std::string> s_exif2FFCompressionMapping;
};

} // namespace Helpers

} // namespace Orvane::PhotoCore
