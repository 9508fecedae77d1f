#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "ConfBridge/FrameInfo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class IEffectSettings;
class TileSettings;

namespace Details {

/// The tile operation: the image becomes a mosaic of copies of itself, each
/// processed by the effects of its cell, and the mosaic is brought back to
/// the image's size. The core hands it its dispatcher, which applies one
/// effect of a list (a nested tile included).
class GLIMMORAPHOTOCORE_EXPORT TileGrid
{
public:
    using Frames = std::vector<boost::intrusive_ptr<Proc::IDataVideo>>;
    using EffectList = std::vector<boost::intrusive_ptr<IEffectSettings>>;
    /// Applies the effect to the frame list (entry 0 is the frame); false
    /// stops the operation.
    using ApplyOne = std::function<bool(EffectList::const_iterator effect, Frames& frames)>;

    /// The longest side of a mosaic: a grid of many large tiles is scaled
    /// down to it, proportions kept.
    static constexpr uint32_t MAX_MOSAIC_SIDE = 8192;

    struct Layout
    {
        uint32_t mosaicWidth = 0;
        uint32_t mosaicHeight = 0;
        uint32_t tileWidth = 0;
        uint32_t tileHeight = 0;
        /// The mosaic holds fewer pixels than the image: the image is brought
        /// down to the mosaic's size before the pre effects.
        bool shrinkFirst = false;
    };

    /// The mosaic and tile sizes of a width x height image cut into a grid of
    /// columns x rows; none when the grid has no column or row, or more of
    /// them than the mosaic has pixels on that side, so that no tile would
    /// hold a pixel.
    static std::optional<Layout> MakeLayout(uint32_t width, uint32_t height, uint64_t columns, uint64_t rows);

    /// Runs the operation on entry 0 of `frames`: the pre effects, then each
    /// cell's effects on its own copy of the image at the tile's size, row by
    /// row, then the post effects on the mosaic at the image's size, which
    /// becomes entry 0. False, with the mosaic dropped, as soon as an effect
    /// gives false, and for a grid without a layout (entry 0 untouched then).
    /// The tiles are brought back to the image's pixel format, in which the
    /// mosaic is made. Failures of effects and frames pass out.
    static bool Apply(const Proc::ICoreFactories* factories, const TileSettings& tile, Frames& frames,
                      const ApplyOne& apply);
};

} // namespace Details
} // namespace Orvane::PhotoCore
