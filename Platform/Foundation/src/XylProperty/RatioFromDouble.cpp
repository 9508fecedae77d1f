#include "XylProperty/RatioFromDouble.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Orvane::Core {

Rational RatioFromDoubleApprox(double value, int64_t maxDenominator)
{
    if (!std::isfinite(value) || maxDenominator < 1 || std::fabs(value) > 9.0e15)
        return Rational(0);
    const bool negative = value < 0;
    double x = std::fabs(value);
    // Convergents h/k of the continued fraction of x; stop before the
    // denominator passes the limit, then try the best semiconvergent.
    int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    for (int step = 0; step < 64; ++step) {
        const double whole = std::floor(x);
        if (whole > 9.0e15)
            break;
        const int64_t a = static_cast<int64_t>(whole);
        if (k1 != 0 && a > (maxDenominator - k0) / k1) {
            const int64_t t = (maxDenominator - k0) / k1;
            const int64_t hs = h0 + t * h1;
            const int64_t ks = k0 + t * k1;
            const double target = std::fabs(value);
            if (ks > 0
                && std::fabs(static_cast<double>(hs) / ks - target)
                       < std::fabs(static_cast<double>(h1) / k1 - target)) {
                h1 = hs;
                k1 = ks;
            }
            break;
        }
        const int64_t h2 = a * h1 + h0;
        const int64_t k2 = a * k1 + k0;
        h0 = h1;
        k0 = k1;
        h1 = h2;
        k1 = k2;
        const double fraction = x - whole;
        if (fraction < 1e-12)
            break;
        x = 1.0 / fraction;
    }
    if (k1 == 0)
        return Rational(0);
    return Rational(negative ? -h1 : h1, k1);
}

std::string StringFromRatio(const Rational& ratio)
{
    return std::to_string(ratio.numerator()) + '/' + std::to_string(ratio.denominator());
}

namespace {

bool IsRatioBlank(char c)
{
    return c == ' ' || c == '\t';
}

/// One signed decimal integer that fills [first, last) but for blanks around it.
bool ReadInteger(const char* first, const char* last, int64_t& value)
{
    while (first != last && IsRatioBlank(*first))
        ++first;
    while (first != last && IsRatioBlank(*(last - 1)))
        --last;
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return false;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

} // namespace

bool RatioFromString(const std::string& text, Rational& ratio)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const size_t slash = text.find('/');
    int64_t numerator = 0;
    int64_t denominator = 1;
    if (slash == std::string::npos) {
        if (!ReadInteger(first, last, numerator))
            return false;
    } else if (!ReadInteger(first, first + slash, numerator) || !ReadInteger(first + slash + 1, last, denominator)) {
        return false;
    }
    // The one value whose sign cannot be moved to the numerator.
    if (numerator == std::numeric_limits<int64_t>::min() || denominator == std::numeric_limits<int64_t>::min())
        return false;
    // boost::rational throws bad_rational for a zero denominator.
    ratio = Rational(numerator, denominator);
    return true;
}

} // namespace Orvane::Core
