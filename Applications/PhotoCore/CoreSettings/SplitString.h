#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// Cuts the text [begin, end) at every occurrence of the whole `delimiter`.
/// Empty pieces between delimiters, and before a leading one, are kept; a
/// trailing delimiter adds no empty last piece, and an empty text gives no
/// pieces. An empty delimiter does not cut: the text is one piece.
/// @code
/// const std::string text = "a,,b";
/// PhotoCore::SplitString(text.data(), text.data() + text.size(), ","); // {"a", "", "b"}
/// @endcode
GLIMMORAPHOTOCORE_EXPORT std::vector<std::string> SplitString(const char* begin, const char* end,
                                                              const char* delimiter);

} // namespace Orvane::PhotoCore
