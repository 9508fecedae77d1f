#pragma once

namespace Orvane::PhotoCore {

/// The tolerance of the shape model: a lies within b - 0.00001 and b + 0.00001,
/// both ends included. The bounds are computed as written, so "outside 0.99999
/// to 1.00001" is exactly !IsNearlyEqual(x, 1.0); a NaN is near nothing.
constexpr bool IsNearlyEqual(double a, double b)
{
    return a <= b + 1e-5 && a >= b - 1e-5;
}

} // namespace Orvane::PhotoCore
