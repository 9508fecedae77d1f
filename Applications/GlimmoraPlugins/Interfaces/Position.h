#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <cstdint>

class QString;

namespace Orvane::Glimmora {

/// Where a tip is attached to its target, as bit flags: Bottom | Right (9) is
/// the bottom-right corner.
enum Position : int32_t
{
    None = 0,
    Bottom = 1,
    Top = 2,
    Left = 4,
    Right = 8,
};

/// The placement named in a configuration file: "Position::None",
/// "Position::Bottom", "Position::Top", "Position::Left" or "Position::Right",
/// compared exactly. Any other text, combined names included, gives None.
/// Any thread may call it.
GLIMMORAPLUGINSINT_EXPORT Position PositionFromString(const QString& text);

} // namespace Orvane::Glimmora
