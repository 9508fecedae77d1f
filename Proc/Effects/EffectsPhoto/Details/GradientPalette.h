#pragma once

#include "ParamCore/Color.h"

#include <array>
#include <cstdint>
#include <map>

namespace Orvane::Proc::Details {

/// A palette of 256 entries in the palette format's byte order (blue, green,
/// red, alpha), interpolated between colour stops: below the first stop its
/// colour, from the last stop on its colour, between two stops each byte
/// moves by the product first, then the truncated quotient. Leaves the
/// palette alone when there is no stop.
void BuildGradientPalette(const std::map<uint8_t, Color>& stops, std::array<uint8_t, 1024>& palette);

} // namespace Orvane::Proc::Details
