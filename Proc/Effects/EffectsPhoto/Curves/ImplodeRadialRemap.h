#pragma once

#include <cstdint>
#include <utility>

namespace Orvane::Proc {

/// The implode effect's falloff: one cubic Hermite segment from y0 to y1 over
/// the distance from the centre, with the linear map of the distance onto
/// the segment's parameter and the end tangents in that parameter.
struct ImplodeFalloffCurve
{
    float y0;
    float y1;
    float inputStart;
    float inputEnd;
    double outputStart;
    double outputEnd;
    double m0;
    double m1;

    /// Value 1 at distance 0 down to 0 at distance 1, flat at both ends.
    static ImplodeFalloffCurve Standard() { return {1.0f, 0.0f, 0.0f, 1.0f, 0.0, 1.0, 0.0, 0.0}; }
};

/// The centre of the implode, in pixels.
struct ImplodeCentre
{
    float x;
    float y;

    /// The middle of a width x height frame.
    static ImplodeCentre Of(uint32_t width, uint32_t height)
    {
        return {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    }
};

/// The implode's coordinate mapping: for each output pixel the source
/// position the remapping effect reads. On and outside the ellipse inscribed
/// in the frame a position keeps its place; inside, its offset from the
/// centre is scaled by 1 + gain * falloff(r), r being the distance in half
/// widths and half heights. A positive gain draws the picture in towards the
/// centre, a negative one pushes it out.
///
/// The centre and the curve are referred to, not copied: they must outlive
/// every call, also those of the copies that the remapping settings keep.
/// @code
/// const Proc::ImplodeCentre centre = Proc::ImplodeCentre::Of(200, 100);
/// const Proc::ImplodeFalloffCurve curve = Proc::ImplodeFalloffCurve::Standard();
/// const Proc::ImplodeRadialRemap remap(centre, curve, Proc::ImplodeRadialRemap::Gain(0, 100.0));
/// remap(150, 50); // (175.0, 50.0)
/// @endcode
class ImplodeRadialRemap
{
public:
    ImplodeRadialRemap(const ImplodeCentre& centre, const ImplodeFalloffCurve& curve, float gain)
        : m_centre(&centre), m_curve(&curve), m_gain(gain)
    {
    }

    /// The source position (x first) of the output pixel in column x, row y.
    std::pair<float, float> operator()(int32_t x, int32_t y) const;

    /// The gain of a strength in percent: positive in mode 0 (implode), half
    /// as strong and negative in any other mode (explode).
    static float Gain(int32_t mode, double strength);

private:
    const ImplodeCentre* m_centre;
    const ImplodeFalloffCurve* m_curve;
    float m_gain;
};

} // namespace Orvane::Proc
