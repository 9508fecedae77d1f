#pragma once

#include "XylFoundationExport.h"
#include "XylProperty/Property.h"

#include <cstdint>

namespace Orvane::Core {

/// The fraction nearest to `value` whose denominator is at most
/// `maxDenominator` (continued fractions). A value that is not finite, or a
/// maximum below 1, gives 0/1.
XYLFOUNDATION_EXPORT Rational RatioFromDoubleApprox(double value, int64_t maxDenominator);

} // namespace Orvane::Core
