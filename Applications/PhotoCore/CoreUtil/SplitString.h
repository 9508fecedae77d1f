#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// The pieces of the text [begin, end) between occurrences of the whole
/// delimiter, empty pieces included, except that a delimiter at the very end
/// adds no empty last piece; an empty text gives no piece, and an empty
/// delimiter splits nothing.
/// @code
/// const std::string codec = "mjpeg.quality";
/// SplitString(codec.data(), codec.data() + codec.size(), ".");   // "mjpeg", "quality"
/// // "a,,b" gives "a", "", "b"; "a,b," gives "a", "b"; ",a" gives "", "a".
/// @endcode
GLIMMORAPHOTOCORE_EXPORT std::vector<std::string> SplitString(const char* begin, const char* end,
                                                              const char* delimiter);

} // namespace Orvane::PhotoCore
