#include "Proc/Effects/EffectsPhoto/Curves/ImplodeRadialRemap.h"

#include <cmath>

namespace Orvane::Proc {

// Every step keeps the precision and the order of its operations: the
// remapping samples between pixels, and a position one rounding away moves
// the picture visibly at the ellipse.
std::pair<float, float> ImplodeRadialRemap::operator()(int32_t x, int32_t y) const
{
    const float cx = m_centre->x;
    const float cy = m_centre->y;
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    const float e = px / cx - 1.0f;
    const float f = py / cy - 1.0f;
    const float r = std::sqrt(e * e + f * f);
    if (r >= 1.0f)
        return {px, py};

    const ImplodeFalloffCurve& c = *m_curve;
    const double t = (static_cast<double>(r - c.inputStart) * (c.outputEnd - c.outputStart))
                         / static_cast<double>(c.inputEnd - c.inputStart)
                     + c.outputStart;
    const double h00 = ((t + t) - 3.0) * t * t + 1.0;
    const double h10 = (t - 2.0) * t * t + t;
    const double h01 = (3.0 - (t + t)) * t * t;
    const double h11 = (t - 1.0) * t * t;
    const float v = static_cast<float>(
        ((h00 * static_cast<double>(c.y0) + h10 * c.m0) + h01 * static_cast<double>(c.y1)) + h11 * c.m1);
    const float k = v * m_gain + 1.0f;
    return {(e * k + 1.0f) * cx, (f * k + 1.0f) * cy};
}

float ImplodeRadialRemap::Gain(int32_t mode, double strength)
{
    const float sign = mode == 0 ? 1.0f : -0.5f;
    return static_cast<float>((static_cast<double>(sign) * strength) / 100.0);
}

} // namespace Orvane::Proc
