#pragma once

#include <string>

namespace Orvane::PhotoUtil::Config {

/// Throws Core::JsonException for a configuration document of the wrong
/// version or structure: the text as its parse error and as its description
/// (so that the reader's failure report names it), and the call stack when
/// asked for.
[[noreturn]] void ThrowStructureError(const std::string& text, bool withCallStack);

} // namespace Orvane::PhotoUtil::Config
