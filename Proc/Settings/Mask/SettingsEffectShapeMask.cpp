#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include "Proc/Settings/Family/FamilyComparison.h"

#include <array>
#include <cmath>

namespace Orvane::Proc {

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

SettingsEffectShapeMask::SettingsEffectShapeMask() = default;
SettingsEffectShapeMask::SettingsEffectShapeMask(const SettingsEffectShapeMask& other) = default;
SettingsEffectShapeMask::~SettingsEffectShapeMask() = default;
SettingsEffectShapeMask& SettingsEffectShapeMask::operator=(const SettingsEffectShapeMask& other) = default;

bool SettingsEffectShapeMask::operator==(const SettingsEffectShapeMask& other) const
{
    using FamilyComparison::IsEqual;
    return m_shape == other.m_shape && m_thresholdMode == other.m_thresholdMode && m_foreground == other.m_foreground
           && m_background == other.m_background && IsEqual(m_x, other.m_x) && IsEqual(m_y, other.m_y)
           && IsEqual(m_width, other.m_width) && IsEqual(m_height, other.m_height)
           && IsEqual(m_threshold, other.m_threshold) && IsEqual(m_rotationAngle, other.m_rotationAngle)
           && IsEqual(m_foregroundTilt, other.m_foregroundTilt) && IsEqual(m_backgroundTilt, other.m_backgroundTilt);
}

SettingsEffectShapeMask::Normalizer SettingsEffectShapeMask::GetNormalizer(const Pair& frameSize) const
{
    const double sw = frameSize.first;
    const double sh = frameSize.second;
    const double cx = sw * m_x;
    const double cy = sh * m_y;
    double ax = 0.0;
    double ay = 0.0;
    if (IsWidthOnly()) {
        const double side = sw > sh ? sh : sw;
        ax = ay = side * m_width * 0.5;
    } else {
        ax = sw * m_width * 0.5;
        ay = sh * m_height * 0.5;
    }
    const double a = m_rotationAngle * kPi / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    return [cx, cy, ax, ay, s, c](const Pair& point) -> Pair {
        const double dx = point.first - cx;
        const double dy = point.second - cy;
        return {(c * dx + s * dy) / ax, (c * dy - s * dx) / ay};
    };
}

bool SettingsEffectShapeMask::IsWidthOnly() const
{
    return m_shape == Circle || m_shape == Square;
}

bool SettingsEffectShapeMask::IsBackgroundOnly() const
{
    return m_foreground == m_background || m_width <= FamilyComparison::kDoubleTolerance
           || m_height <= FamilyComparison::kDoubleTolerance;
}

bool SettingsEffectShapeMask::IsForegroundOnly() const
{
    if (m_foreground == m_background)
        return true;
    const Normalizer normalize = GetNormalizer({1.0, 1.0});
    const std::array<Pair, 4> corners{Pair{0.0, 0.0}, Pair{0.0, 1.0}, Pair{1.0, 0.0}, Pair{1.0, 1.0}};
    switch (m_shape) {
    case Circle:
    case Ellipse:
        for (const Pair& corner : corners) {
            const Pair p = normalize(corner);
            if (std::sqrt(p.first * p.first + p.second * p.second) > 1.0)
                return false;
        }
        return true;
    case Square:
    case Rectangle:
        for (const Pair& corner : corners) {
            const Pair p = normalize(corner);
            if (std::fabs(p.first) > 1.0 || std::fabs(p.second) > 1.0)
                return false;
        }
        return true;
    }
    return false;
}

} // namespace Orvane::Proc
