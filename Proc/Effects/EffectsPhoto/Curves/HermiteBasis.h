#pragma once

namespace Orvane::Proc::HermiteBasis {

// The cubic Hermite basis on t in [0, 1], evaluated in exactly these forms
// (the results are compared bit for bit): value and slope at t = 0, value
// and slope at t = 1.
inline double H00(double t)
{
    return (2.0 * t - 3.0) * t * t + 1.0;
}

inline double H10(double t)
{
    return (t - 2.0) * t * t + t;
}

inline double H01(double t)
{
    return (3.0 - 2.0 * t) * t * t;
}

inline double H11(double t)
{
    return (t - 1.0) * t * t;
}

} // namespace Orvane::Proc::HermiteBasis
