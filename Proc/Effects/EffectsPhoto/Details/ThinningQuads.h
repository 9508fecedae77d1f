#pragma once

#include "ParamCore/Point.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Orvane::Proc::Details {

/// One cell of the band along a face outline: P0, P1 consecutive points of
/// the inner line, P2, P3 the matching points of the outer line. The cell is
/// the bilinear patch X(u, v) = x0 + K3 u + K2 v + K6 u v, Y(u, v) = y0 + K5 u
/// + K4 v + K7 u v, u along the outline (P0 to P1), v across it from the inner
/// line (0) to the outer one (1).
struct ThinningQuad
{
    typedef Geometry::Point<int> Point;

    std::array<Point, 4> corners;
    /// The corners' bounding box in frame pixels, right and bottom included.
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    /// K0 ... K7, once Prepare has run.
    std::array<int32_t, 8> k{};
    /// area(P0, P1, P2) + area(P1, P2, P3).
    double area = 0.0;

    /// Sets the bounding box and the area from the corners.
    void Measure();
    /// Moves the corners to the cell's own origin (left, top) and computes
    /// the coefficients. A cell whose K6 would be 0 (a parallelogram) has P0
    /// moved one pixel to the right first, so that the inverse stays
    /// quadratic.
    void Prepare();
    /// Whether (x, y), in the corners' coordinates, lies in the cell: the four
    /// triangles it makes with the edges P0P1, P0P2, P2P3, P1P3 fill the area.
    bool Contains(int32_t x, int32_t y) const;
    /// (u, v) of a point in the corners' coordinates; nothing when no real
    /// solution exists (a cell that is not convex).
    std::optional<std::pair<double, double>> InverseBilinear(int32_t x, int32_t y) const;
    /// The position whose content pixel (x, y) of the cell receives: v is
    /// raised to 1 - 0.35 strength, so that a positive strength pulls the
    /// content inward across the band and the outline moves toward the inner
    /// line. Whole pixels; a point outside the cell keeps its place.
    std::pair<float, float> Remap(int32_t x, int32_t y, double strength) const;
};

/// The taper weight of point i of a run of m points along the band: 1 in the
/// middle, falling linearly toward the ends, halved at the first point (and at
/// the last one of an odd run).
double ThinningWeight(size_t i, size_t m);

/// The cells of an outline in a frame of width x height: each half of the
/// outline (the middle point belongs to both) is cut into runs of points in
/// the frame; a run of m >= 3 points gives m - 1 cells between an inner line
/// (the run scaled by -0.2 toward the top middle of the outline's box, tapered)
/// and an outer line (scaled by 0.15), closed on the run's end points. Points
/// scaled out of the frame are pulled back onto its edge.
std::vector<ThinningQuad> BuildThinningQuads(const std::vector<Geometry::Point<int>>& outline, int32_t width,
                                             int32_t height);

} // namespace Orvane::Proc::Details
