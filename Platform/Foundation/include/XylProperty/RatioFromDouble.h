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

/// Reads "N/D" or "N" (decimal integers, a sign allowed on each, blanks and
/// tabs around each allowed, nothing else) into `ratio`, reduced, and answers true. Text of another
/// form, or a number beyond 64 bits, answers false and leaves `ratio` as it
/// was; a zero denominator throws boost::bad_rational (so that a caller can
/// tell a damaged value "300/0" from text that is no ratio).
XYLFOUNDATION_EXPORT bool RatioFromString(const std::string& text, Rational& ratio);

} // namespace Orvane::Core
