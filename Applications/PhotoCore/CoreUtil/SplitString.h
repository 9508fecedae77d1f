#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// The pieces of the text [begin, end) between occurrences of the whole
/// delimiter, empty pieces included, except that a delimiter at the very end
/// adds no empty last piece; an empty text gives no piece.
/// @code
/// SplitString(text, text + 4, ",");   // "a,,b": "a", "", "b"
/// SplitString(text, text + 4, ",");   // "a,b,": "a", "b"
/// @endcode
GLIMMORAPHOTOCORE_EXPORT std::vector<std::string> SplitString(const char* begin, const char* end,
                                                              const char* delimiter);

} // namespace Orvane::PhotoCore
