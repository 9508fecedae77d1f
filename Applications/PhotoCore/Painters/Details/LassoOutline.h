#pragma once

#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"

#include <vector>

namespace Orvane::PhotoCore::Painters::Details {

/// The points of a lasso or polygon stroke, in the order received, each
/// shifted by one into the polygon filler's padded frame (image pixel (0, 0)
/// is (1, 1)), so that an outline may run along and past the image's edges.
class LassoOutline
{
public:
    void Append(int x, int y);
    /// The selection tool closes a shape by repeating its first point, so a
    /// shape is complete with at least four points, the last equal to the
    /// first; anything else is a stroke that was abandoned.
    bool IsClosed() const;
    bool IsEmpty() const { return m_points.empty(); }
    /// The width and height of the smallest box holding every point; 0 and 0
    /// without points.
    void GetBoxSize(int64_t& width, int64_t& height) const;
    const std::vector<Proc::Geometry::Point<int>>& GetPoints() const { return m_points; }

private:
    std::vector<Proc::Geometry::Point<int>> m_points;
};

} // namespace Orvane::PhotoCore::Painters::Details
