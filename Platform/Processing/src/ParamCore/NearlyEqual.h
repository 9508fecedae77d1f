#pragma once

#include <cmath>

namespace Orvane::Proc {

/// The framework's tolerance for floating-point parameters: two values within
/// 1e-5 of each other (both ends included) give the same effect.
inline bool NearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 0.00001;
}

} // namespace Orvane::Proc
