#pragma once

#include <cstdint>

namespace Orvane::Reflection {

/// The type code of a reflected parameter, given by the value type of its
/// accessors. Serialisation picks the stored kind by it: Float and Double as
/// doubles, String as text, Bool as a bool, every other code as a 64-bit
/// integer.
enum class PropertyType : int32_t
{
    /// No property of that name (only ever an answer of GetPropertyType).
    None = 1,
    Bool = 2,
    UInt8 = 4,
    Int32 = 7,
    /// unsigned int, and Proc::Color as its packed RGBA value.
    UInt32 = 8,
    Int64 = 9,
    /// A second floating code that no parameter uses; read like Double.
    Float = 11,
    Double = 12,
    /// Any enumeration, as an unsigned 32-bit number.
    Enum = 13,
    String = 14,
};

} // namespace Orvane::Reflection
