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
/// string may hold any bytes. So that no key of the tree is taken for that
/// marker, a key "@rational", "@@rational", ... is written with one "@" more
/// and read with one less; a single "@" reads as written, as in older files.
/// Unnamed children are written as a JSON array (beside named ones, under the
/// empty key), a node with neither value nor children as {}, a node with a
/// value as that value, at the root too: {"name": 5} with wrapRoot, 5 without.
/// Reading is the reverse: an array gives unnamed children, null an empty
/// node, a number above INT64_MAX its unsigned bits. A key given twice keeps
/// its first position and the later value. Input is bounded (nesting depth
/// 256, 512 MiB); anything after the document (also after a NUL byte) and an
/// escape that is half a surrogate pair are malformed. Malformed input throws
/// Core::JsonException with the parse error and leaves the root unchanged; a
/// tree the reader would refuse as too deep is not written (JsonException).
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
