#pragma once

#include "ParamCore/Point.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Orvane::Proc::Details {

/// The ellipse fitted to one eye's landmark contour: its centre, the cosine
/// and sine of the direction from the centre to corner point 3, the
/// semi-axis a along that direction and b across it.
struct EyeEllipse
{
    float cx = 0.0f;
    float cy = 0.0f;
    float cosine = 1.0f;
    float sine = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
};

/// The radial falloff of one axis of the warp: the inner factor up to the
/// inner radius, then a straight line to the outer factor at the outer radius.
struct EyeWarpProfile
{
    float innerRadius = 1.2f;
    float outerRadius = 3.0f;
    float innerFactor = 1.0f;
    float outerFactor = 1.0f;
};

/// The rectangle of frame pixels that a warp touches.
struct EyeWarpRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

/// Fits the ellipse of an eye contour whose points 0 and 3 are the corners and
/// whose other points (those whose index is no multiple of 3) lie on the lids:
/// b is the mean of what each lid point says of it, at most a. Lid points at
/// or beyond either corner along the eye say nothing. Nothing for a contour of
/// under four points, or one whose corners coincide.
std::optional<EyeEllipse> FitEyeEllipse(const std::vector<Geometry::Point<int>>& contour);

/// The across factor: 2b/a held between 0.6 and 0.8, scaled by the strength
/// from no change (strength 0).
float EyeAcrossFactor(float a, float b, double strength);

/// The along factor that goes with the across factor.
float EyeAlongFactor(float a, float b, float across);

/// The rectangle of three semi-axes around the ellipse, cut to the frame.
EyeWarpRect EyeWarpRectangle(const EyeEllipse& ellipse, uint32_t frameWidth, uint32_t frameHeight);

/// Where the warp samples for pixel (x, y), with the ellipse's centre in the
/// same coordinates: magnified inside 1.2 semi-axes by the profiles' inner
/// factors, unchanged from 3 semi-axes outward.
std::pair<float, float> EyeWarpPosition(const EyeEllipse& ellipse, const EyeWarpProfile& along,
                                        const EyeWarpProfile& across, int32_t x, int32_t y);

} // namespace Orvane::Proc::Details
