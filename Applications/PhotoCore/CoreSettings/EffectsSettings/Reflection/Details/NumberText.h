#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <string>

/// Numbers as text for reflected properties, the same in every process
/// locale: read as the standard stoi, stoll and stod read them in the C locale
/// (leading white space skipped, an optional sign, the longest number that
/// follows, the rest ignored), written as to_string and "%f" write them in the
/// C locale. Exported for the reflection templates of the library's tests.
namespace Orvane::Reflection::NumberText {

/// Throws std::invalid_argument "invalid stoi argument" when no number starts
/// the text, std::out_of_range "stoi argument out of range" when it does not
/// fit an int.
GLIMMORAPHOTOCORE_EXPORT int ParseInt(const std::string& text);
/// The same as a long long, with "stoll" in the messages.
GLIMMORAPHOTOCORE_EXPORT long long ParseLongLong(const std::string& text);
/// The same as a double, with "stod" in the messages; "inf", "nan" and
/// hexadecimal floats read as stod reads them.
GLIMMORAPHOTOCORE_EXPORT double ParseDouble(const std::string& text);

/// Fixed notation with six digits after the point ("%f"): 0.5 is "0.500000".
GLIMMORAPHOTOCORE_EXPORT std::string Fixed(double value);
/// Decimal digits, with "-" in front of a negative value.
GLIMMORAPHOTOCORE_EXPORT std::string Decimal(int64_t value);
GLIMMORAPHOTOCORE_EXPORT std::string Decimal(uint64_t value);

/// The value truncated toward zero; values beyond the range give its nearest
/// end and NaN gives 0, where a plain conversion would be undefined.
GLIMMORAPHOTOCORE_EXPORT int32_t TruncateToInt32(double value);
GLIMMORAPHOTOCORE_EXPORT int64_t TruncateToInt64(double value);

} // namespace Orvane::Reflection::NumberText
