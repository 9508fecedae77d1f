#pragma once

namespace Orvane::Glimmora {

/// Where a point lies relative to a rectangular frame: one of its eight
/// handles, clockwise from the top-left corner, inside it or outside it.
enum AreaPlace
{
    Outside = -2,
    Inside = -1,
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Right = 3,
    BottomRight = 4,
    Bottom = 5,
    BottomLeft = 6,
    Left = 7,
};

} // namespace Orvane::Glimmora
