#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/PixFmt.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

/// Constants of the core shared by its callers.
class GLIMMORAPHOTOCORE_EXPORT Const
{
public:
    /// An unset unsigned index: package, preset group and effect indices,
    /// frame indices and size limits start at it.
    static constexpr uint32_t NO_VALUE = 0xFFFFFFFF;
    /// The pixel formats the core's own colour-space converter turns frames
    /// into, in this order.
    static const std::vector<PixFmt> CorePixelFormats;
};

} // namespace Orvane::PhotoCore
