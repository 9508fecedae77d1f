#pragma once

namespace Orvane::Core {

/// Kind of the value a property node holds. The numbers are stable: callers
/// compare with Double (2) and Int64 (3).
enum PropertyTypes
{
    PT_NONE = 0, ///< no value: an empty node or a node with children
    PT_STRING = 1,
    PT_DOUBLE = 2,
    PT_INT64 = 3,
    PT_BOOL = 4,
    PT_RATIONAL = 5,
};

} // namespace Orvane::Core
