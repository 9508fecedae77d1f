#pragma once

#include <cstdint>

namespace Orvane::Proc {

/// The smallest size, not below `size` and not below `tile`, that tiles of
/// `tile` pixels stepped by `tile - gap` cover exactly: `tile` when the size
/// is smaller than a tile, else tile + k * (tile - gap). The caller keeps
/// gap < tile.
uint32_t AlignToTileGrid(uint32_t size, uint32_t tile, uint32_t gap);

} // namespace Orvane::Proc
