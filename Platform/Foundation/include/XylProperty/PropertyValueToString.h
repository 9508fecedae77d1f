#pragma once

#include "XylFoundationExport.h"
#include "XylProperty/Property.h"

#include <string>

namespace Orvane::Core {

/// The node's own value as text, the same in every locale: a string as it is,
/// an integer in decimal, a double in the shortest form that reads back to the
/// same value ("0.5", "3", "-1e+300"), a flag as "true" or "false", a
/// rational as "N/D" in lowest terms. A node without a value (empty, or
/// holding children) gives the empty text.
/// @code
/// Core::Property node;
/// node.SetValue(0.25);
/// Core::PropertyValueToString(node); // "0.25"
/// @endcode
XYLFOUNDATION_EXPORT std::string PropertyValueToString(const Property& node);

} // namespace Orvane::Core
