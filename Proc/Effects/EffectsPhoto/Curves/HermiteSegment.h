#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// One cubic Hermite segment over doubles: from (x0, y0) with slope m0 to
/// (x1, y1) with slope m1. Evaluate holds the end values outside [x0, x1].
/// @code
/// const Proc::HermiteSegment fade(0.0, 255.0, 0.0, 1.0, 0.0, 0.0);
/// fade.Evaluate(0.5);  // 127.5
/// fade.Evaluate(-3.0); // 255
/// @endcode
class HermiteSegment
{
public:
    /// x1 must differ from x0.
    HermiteSegment(double x0, double y0, double m0, double x1, double y1, double m1);

    double Evaluate(double x) const;
    /// The cubic itself, also outside [x0, x1].
    double EvaluateUnclamped(double x) const;

private:
    double m_x0;
    double m_x1;
    double m_y0;
    double m_y1;
    /// Slopes as tangents of the segment parameter t in [0, 1].
    double m_tangent0;
    double m_tangent1;
};

/// The segment at x, held at its end values outside [x0, x1], truncated
/// toward zero: the integer curves of the colour effects (a similarity that
/// falls from 255 to 0 over a colour distance).
int32_t EvaluateHermiteSegment(const HermiteSegment& segment, double x);

} // namespace Orvane::Proc
