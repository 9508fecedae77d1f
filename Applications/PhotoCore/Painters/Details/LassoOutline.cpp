#include "Applications/PhotoCore/Painters/Details/LassoOutline.h"

#include <algorithm>
#include <cstdint>

namespace Orvane::PhotoCore::Painters::Details {

void LassoOutline::Append(int x, int y)
{
    // Computed wide: a point at the far end of the int range stays far off
    // the image instead of wrapping round onto it.
    const auto shift = [](int v) { return static_cast<int>(std::min<int64_t>(int64_t(v) + 1, INT32_MAX)); };
    m_points.emplace_back(shift(x), shift(y));
}

bool LassoOutline::IsClosed() const
{
    return m_points.size() >= 4 && m_points.front() == m_points.back();
}

void LassoOutline::GetBoxSize(int64_t& width, int64_t& height) const
{
    width = 0;
    height = 0;
    if (m_points.empty())
        return;
    const auto [minX, maxX] =
        std::minmax_element(m_points.begin(), m_points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(m_points.begin(), m_points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    width = int64_t(maxX->x) - minX->x;
    height = int64_t(maxY->y) - minY->y;
}

} // namespace Orvane::PhotoCore::Painters::Details
