#pragma once

#include "ProcBridge/PlaneTemplate.h"

#include <array>
#include <cstdint>

namespace Orvane::Proc::Details {

/// A table of 256 levels.
typedef std::array<uint8_t, 256> LevelTable;

/// Maps bytes 0, 1 and 2 of every pixel of `source` through t0, t1 and t2
/// into the same pixel of `target` (which may be the same memory); other
/// bytes of the target stay as they are. Pixels per row: the source row's
/// bytes over the pixel size; each view moves on by its own pitch.
void MapChannels(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, uint32_t pixelSize,
                 const LevelTable& t0, const LevelTable& t1, const LevelTable& t2);

/// Maps every byte of `source` through the table into `target`.
void MapBytes(const PlaneTemplate<1>& source, const PlaneTemplate<0>& target, const LevelTable& table);

/// t = g[t], entry by entry.
void Compose(LevelTable& table, const LevelTable& g);

/// The identity table.
LevelTable IdentityTable();

} // namespace Orvane::Proc::Details
