#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"

namespace Orvane::Proc::Details {

namespace {

/// The row loop with the pixel size known to the compiler, so that it
/// unrolls and keeps the three tables' bases in registers.
template <uint32_t Size>
void MapRows(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, const LevelTable& t0, const LevelTable& t1,
             const LevelTable& t2)
{
    const uint32_t pixels = source.GetWidth() / Size;
    const uint8_t* a = t0.data();
    const uint8_t* b = t1.data();
    const uint8_t* c = t2.data();
    for (uint32_t y = 0; y < source.GetHeight(); ++y) {
        const uint8_t* in = source.GetOffsetPtr(0, y);
        uint8_t* out = target.GetOffsetPtr(0, y);
        uint32_t x = 0;
        for (; x + 4 <= pixels; x += 4, in += 4 * Size, out += 4 * Size) {
            const uint8_t p0 = a[in[0]], p1 = b[in[1]], p2 = c[in[2]];
            const uint8_t q0 = a[in[Size]], q1 = b[in[Size + 1]], q2 = c[in[Size + 2]];
            const uint8_t r0 = a[in[2 * Size]], r1 = b[in[2 * Size + 1]], r2 = c[in[2 * Size + 2]];
            const uint8_t s0 = a[in[3 * Size]], s1 = b[in[3 * Size + 1]], s2 = c[in[3 * Size + 2]];
            out[0] = p0, out[1] = p1, out[2] = p2;
            out[Size] = q0, out[Size + 1] = q1, out[Size + 2] = q2;
            out[2 * Size] = r0, out[2 * Size + 1] = r1, out[2 * Size + 2] = r2;
            out[3 * Size] = s0, out[3 * Size + 1] = s1, out[3 * Size + 2] = s2;
        }
        for (; x < pixels; ++x, in += Size, out += Size) {
            const uint8_t p0 = a[in[0]], p1 = b[in[1]], p2 = c[in[2]];
            out[0] = p0, out[1] = p1, out[2] = p2;
        }
    }
}

} // namespace

void MapChannels(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize,
                 const LevelTable& t0, const LevelTable& t1, const LevelTable& t2)
{
    if (pixelSize == 3)
        MapRows<3>(source, target, t0, t1, t2);
    else if (pixelSize == 4)
        MapRows<4>(source, target, t0, t1, t2);
}

void MapBytes(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, const LevelTable& table)
{
    for (uint32_t y = 0; y < source.GetHeight(); ++y) {
        const uint8_t* in = source.GetOffsetPtr(0, y);
        uint8_t* out = target.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < source.GetWidth(); ++x)
            out[x] = table[in[x]];
    }
}

void Compose(LevelTable& table, const LevelTable& g)
{
    for (uint8_t& entry : table)
        entry = g[entry];
}

LevelTable IdentityTable()
{
    LevelTable table;
    for (uint32_t i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(i);
    return table;
}

} // namespace Orvane::Proc::Details
