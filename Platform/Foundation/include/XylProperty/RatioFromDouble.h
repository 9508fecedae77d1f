#pragma once

#include "XylFoundationExport.h"
#include "XylProperty/Property.h"

#include <cstdint>
#include <string>

namespace Orvane::Core {

/// The fraction nearest to `value` whose denominator is at most
/// `maxDenominator` (continued fractions). A value that is not finite, or a
/// maximum below 1, gives 0/1.
XYLFOUNDATION_EXPORT Rational RatioFromDoubleApprox(double value, int64_t maxDenominator);

/// "N/D" in lowest terms, the sign on the numerator and the denominator always
/// written ("300/1"), as EXIF rational fields are given as text.
XYLFOUNDATION_EXPORT std::string StringFromRatio(const Rational& ratio);

} // namespace Orvane::Core
