#pragma once

namespace Orvane::Glimmora {

/// How a tile lays out its picture and name; anything but Horizontal counts
/// as vertical.
enum Orientation
{
    Horizontal = 0,
    Vertical = 1
};

} // namespace Orvane::Glimmora
