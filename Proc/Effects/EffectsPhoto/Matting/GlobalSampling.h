#pragma once

#include "Proc/Effects/EffectsPhoto/Matting/TrimapRegions.h"
#include "ProcBridge/IProgressController.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane::Proc {

/// Global-sampling matting of one region (He, Rhemann, Rother, Tang and Sun,
/// 2011): every unknown pixel of the trimap searches the pair of one
/// foreground and one background sample whose colours explain its own best
/// as a mix, with a penalty for samples far away; the alpha of the best pair
/// is its estimate. Samples are the known pixels that touch the unknown band
/// plus as many random known pixels, sorted by brightness; ten iterations
/// each propagate pairs over 3 x 3 neighbourhoods in shuffled order and
/// search forward in the sorted lists at halving distances.
/// @code
/// std::vector<uint8_t> alpha;
/// if (Proc::GlobalSampling::EstimateRegionAlpha(trimap, image, progress, alpha)) ... // alpha row by row
/// @endcode
class GlobalSampling
{
public:
    /// The colour of a pixel is the first three bytes at x * bytesPerPixel of
    /// its row.
    typedef TrimapRegions::View ImageView;

    struct Point
    {
        int32_t x;
        int32_t y;
    };

    /// The current pair of an unknown pixel and what it costs.
    struct SampleState
    {
        int32_t foreground = 0;
        int32_t background = 0;
        float foregroundDistance = 0.0f;
        float backgroundDistance = 0.0f;
        float cost = 0.0f;
        float alpha = 0.0f;
    };

    /// Seeds for the random generators; by default a non-deterministic
    /// source, so that the results differ from run to run.
    typedef std::function<uint32_t()> SeedSource;

    /// The alpha of the region (width x height bytes, row by row): the
    /// trimap's 0 and 255 as they are, the estimate x 255 for unknown pixels,
    /// 0 for other labels. False, with `alpha` untouched, when the region
    /// has no foreground or no background sample, or when a stop is
    /// requested (polled once before and once after each iteration, each of
    /// the eleven steps reported to IncProgress).
    static bool EstimateRegionAlpha(const TrimapRegions::View& trimap, const ImageView& image,
                                    Core::IProgressController& progress, std::vector<uint8_t>& alpha,
                                    const SeedSource& seeds = SeedSource());

    /// The pixels of `value` that touch `neighbour` to the left, right, top
    /// or bottom, in raster order; the view's outer frame is left out.
    static std::vector<Point> FindBoundaryPixels(const TrimapRegions::View& trimap, uint8_t value, uint8_t neighbour);

    /// The alpha that mixes foreground f and background b into colour c,
    /// held to 0 ... 1; negative when f and b are the same colour (no mix).
    static float EstimateAlpha(const uint8_t* f, const uint8_t* b, const uint8_t* c);

    /// How far colour c lies from the mix of f and b at alpha.
    static float ColorCost(const uint8_t* f, const uint8_t* b, const uint8_t* c, float alpha);
};

} // namespace Orvane::Proc
