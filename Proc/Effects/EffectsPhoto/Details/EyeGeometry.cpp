#include "Proc/Effects/EffectsPhoto/Details/EyeGeometry.h"

#include <algorithm>
#include <cmath>

namespace Orvane::Proc::Details {

std::optional<EyeEllipse> FitEyeEllipse(const std::vector<Geometry::Point<int>>& contour)
{
    // Corner point 3 is read below: a shorter contour is no eye.
    if (contour.size() < 4)
        return std::nullopt;
    EyeEllipse ellipse;
    ellipse.cx = static_cast<float>(contour[0].x + contour[3].x) * 0.5f;
    ellipse.cy = static_cast<float>(contour[0].y + contour[3].y) * 0.5f;
    const float dx3 = static_cast<float>(contour[3].x) - ellipse.cx;
    const float dy3 = static_cast<float>(contour[3].y) - ellipse.cy;
    ellipse.a = std::sqrt(dx3 * dx3 + dy3 * dy3);
    if (!(ellipse.a > 0.0f))
        return std::nullopt;
    ellipse.cosine = dx3 / ellipse.a;
    ellipse.sine = dy3 / ellipse.a;

    float sum = 0.0f;
    int count = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        if (i % 3 == 0)
            continue;
        const float dx = static_cast<float>(contour[i].x) - ellipse.cx;
        const float dy = static_cast<float>(contour[i].y) - ellipse.cy;
        const float u = dx * ellipse.cosine + dy * ellipse.sine;
        const float v = dy * ellipse.cosine - dx * ellipse.sine;
        // At or beyond a corner the ellipse equation has no root.
        if (!(u < ellipse.a) || !(u > -ellipse.a))
            continue;
        sum += std::sqrt(v * v / (1.0f - u * u / (ellipse.a * ellipse.a)));
        ++count;
    }
    ellipse.b = count == 0 ? ellipse.a : std::min(sum / static_cast<float>(count), ellipse.a);
    return ellipse;
}

float EyeAcrossFactor(float a, float b, double strength)
{
    const double k = std::clamp(2.0 * double(b) / double(a), 0.6, 0.8);
    return static_cast<float>(1.0 + (k - 1.0) * strength);
}

float EyeAlongFactor(float a, float b, float across)
{
    return static_cast<float>(1.0 + (double(across) - 1.0) * std::max(0.3, double(b) / double(a) * 0.5));
}

EyeWarpRect EyeWarpRectangle(const EyeEllipse& e, uint32_t frameWidth, uint32_t frameHeight)
{
    const float hx =
        3.0f * std::max(std::fabs(e.a * e.cosine - e.b * e.sine), std::fabs(e.a * e.cosine + e.b * e.sine));
    const float hy =
        3.0f * std::max(std::fabs(e.b * e.cosine + e.a * e.sine), std::fabs(e.b * e.cosine - e.a * e.sine));
    EyeWarpRect rect;
    rect.x = std::max(0, static_cast<int32_t>(std::trunc(e.cx - hx)));
    rect.y = std::max(0, static_cast<int32_t>(std::trunc(e.cy - hy)));
    const auto x1 = static_cast<int64_t>(std::trunc(e.cx + hx + 1.0f));
    const auto y1 = static_cast<int64_t>(std::trunc(e.cy + hy + 1.0f));
    rect.width = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(frameWidth, x1) - rect.x));
    rect.height = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(frameHeight, y1) - rect.y));
    return rect;
}

namespace {

float Factor(const EyeWarpProfile& profile, float r)
{
    if (r < profile.innerRadius)
        return profile.innerFactor;
    return profile.innerFactor
           + (profile.outerFactor - profile.innerFactor) * (r - profile.innerRadius)
                 / (profile.outerRadius - profile.innerRadius);
}

} // namespace

std::pair<float, float> EyeWarpPosition(const EyeEllipse& e, const EyeWarpProfile& along, const EyeWarpProfile& across,
                                        int32_t x, int32_t y)
{
    // A flat eye has no inside to magnify.
    if (!(e.a > 0.0f) || !(e.b > 0.0f))
        return {static_cast<float>(x), static_cast<float>(y)};
    const float dx = static_cast<float>(x) - e.cx;
    const float dy = static_cast<float>(y) - e.cy;
    const float m = (dx * e.cosine + dy * e.sine) / e.a;
    const float n = (dy * e.cosine - dx * e.sine) / e.b;
    const float r = std::sqrt(m * m + n * n);
    if (r > along.outerRadius)
        return {static_cast<float>(x), static_cast<float>(y)};
    const float big = m * Factor(along, r) * e.a;
    const float small = n * Factor(across, r) * e.b;
    return {e.cx + big * e.cosine - small * e.sine, e.cy + big * e.sine + small * e.cosine};
}

} // namespace Orvane::Proc::Details
