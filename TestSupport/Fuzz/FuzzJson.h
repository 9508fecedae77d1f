#pragma once

#include "XylProperty/Property.h"

#include <cstddef>
#include <cstdint>

namespace Orvane::Testing {

/// Reads a fuzz input as a JSON document whose top-level members become the
/// root's children (a session file's form); false, leaving the root as it
/// was, when the input is malformed (Core::JsonException). Any other failure
/// of the reader is a finding and leaves the function.
/// @code
/// Core::Property root("data");
/// if (!Testing::ReadFuzzJson(data, size, root))
///     return 0;
/// @endcode
bool ReadFuzzJson(const uint8_t* data, size_t size, Core::Property& root);

} // namespace Orvane::Testing
