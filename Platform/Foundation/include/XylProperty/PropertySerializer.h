#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IDataInput.h"
#include "XylIO/IDataOutput.h"
#include "XylProperty/Property.h"

namespace Orvane::Core {

/// A property tree as JSON text.
///
/// With wrapRoot true the document is one object with a single member: on
/// writing its key is the root's name and its value holds the root's children;
/// on reading the members of that value fill the root. With wrapRoot false the
/// members of the top-level object become the root's children, in file order.
///
/// Values keep their kind through a round trip: integers and doubles stay
/// apart, a rational is written as {"@rational":[numerator,denominator]}, a
/// string may hold any bytes. Unnamed children are written as a JSON array.
/// Input is bounded (nesting depth 256, 512 MiB); malformed input throws
/// Core::JsonException with the parse error.
class XYLFOUNDATION_EXPORT PropertySerializer
{
public:
    static constexpr unsigned MaxDepth = 256;
    static constexpr uint64_t MaxInputSize = 512ull * 1024 * 1024;

    /// Throws Core::CoreException when the output refuses bytes.
    static void Serialize(const Property& root, const boost::intrusive_ptr<IDataOutput>& output, bool wrapRoot);
    static void Deserialize(Property& root, const boost::intrusive_ptr<IDataInput>& input, bool wrapRoot);
};

} // namespace Orvane::Core
