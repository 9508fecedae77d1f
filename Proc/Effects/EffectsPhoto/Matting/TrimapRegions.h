#pragma once

#include "ParamCore/CropInfo.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// The cut of a matting trimap (bytes 0 background, 255 foreground, 128
/// unknown; other values count as none of them) into rectangular regions
/// that are matted one by one with their own samples. Parts without unknown,
/// background or foreground pixels are dropped; small parts and parts with
/// too little background or foreground are kept whole; large, well-mixed
/// parts are split into quadrants narrowed to their unknown pixels, a
/// quadrant that lacks something merged with a neighbour across an edge.
/// The regions never overlap.
/// @code
/// Proc::TrimapRegions::View trimap{plane.GetData(), plane.GetPitch(), 1, width, height};
/// for (const Proc::CropInfo& region : Proc::TrimapRegions::Partition(trimap)) ...
/// @endcode
class TrimapRegions
{
public:
    /// A window of a trimap: the first byte of each pixel is its label.
    struct View
    {
        const uint8_t* data;
        int64_t pitch;
        uint32_t bytesPerPixel;
        uint32_t width;
        uint32_t height;

        uint8_t At(uint32_t x, uint32_t y) const { return data[int64_t(y) * pitch + int64_t(x) * bytesPerPixel]; }
        /// The window (x, y, width, height) of this one.
        View Window(uint32_t x, uint32_t y, uint32_t w, uint32_t h) const
        {
            return {data + int64_t(y) * pitch + int64_t(x) * bytesPerPixel, pitch, bytesPerPixel, w, h};
        }
    };

    /// Counts and bounding boxes of the three labels in one view.
    struct Stats
    {
        uint64_t unknown = 0;
        uint64_t background = 0;
        uint64_t foreground = 0;
        CropInfo unknownBox = Empty();
        CropInfo backgroundBox = Empty();
        CropInfo foregroundBox = Empty();

        uint64_t Total() const { return unknown + background + foreground; }
        /// All three labels, more than 5 % background and more than 10 %
        /// foreground.
        bool IsComplete() const;
        bool IsPureBackground() const { return background > 0 && unknown == 0 && foreground == 0; }
        bool IsPureForeground() const { return foreground > 0 && unknown == 0 && background == 0; }
        Stats Merged(const Stats& other) const;
    };

    /// The regions of the whole trimap, in the order they were decided.
    static std::vector<CropInfo> Partition(const View& trimap);

    /// The stats of a view, boxes in view coordinates.
    static Stats Compute(const View& view);

    /// The stats of the four quadrants (top left, top right, bottom left,
    /// bottom right) of a view whose place in the trimap is `box`; only their
    /// unknown boxes are moved into trimap coordinates.
    static std::array<Stats, 4> SplitQuadrants(const View& view, const CropInfo& box);

    static constexpr CropInfo Empty() { return CropInfo(UINT32_MAX, 0, UINT32_MAX, 0); }
};

} // namespace Orvane::Proc
