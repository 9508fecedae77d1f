#include "Proc/Effects/EffectsPhoto/AlignToTileGrid.h"

namespace Orvane::Proc {

uint32_t AlignToTileGrid(uint32_t size, uint32_t tile, uint32_t gap)
{
    if (size < tile)
        return tile;
    const uint32_t step = tile - gap;
    const uint32_t rest = (size - tile) % step;
    return rest == 0 ? size : size + step - rest;
}

} // namespace Orvane::Proc
