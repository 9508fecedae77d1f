#pragma once

namespace Orvane::Glimmora {

// The places live in a namespace of their own: the tip placement of the
// plug-in contract, a plain enum of this namespace too, has its own Top,
// Right, Bottom and Left.
namespace AreaPlaces {

/// Where a point lies relative to a rectangular frame: one of its eight
/// handles, clockwise from the top-left corner, inside it or outside it.
/// Written AreaPlace::Top.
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

} // namespace AreaPlaces

using AreaPlaces::AreaPlace;

} // namespace Orvane::Glimmora
