#pragma once

#include "ProcBridge/PlaneTemplate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Orvane::Proc::Details {

/// The weights of a bokeh shape, stored turned half a turn so that the
/// convolution's walk over them draws the shape upright around a bright
/// point.
struct BokehKernel
{
    std::vector<float> weights;
    uint32_t width = 0;
    uint32_t height = 0;
    float sum = 0.0f;
};

/// Weights from a grey shape: each byte over 255, times `gain` above
/// `threshold`.
void BuildBokehKernel(const PlaneTemplate<1>& shape, double threshold, double gain, BokehKernel& kernel);

/// Convolves a picture of three bytes a pixel with the kernel, which must be
/// smaller than the picture both ways, into `target` (the same size): the
/// samples over 255 (times `gain` above `threshold`), mirrored at the edges
/// without repeating the edge, the sums started with the picture itself and
/// divided by the kernel's sum. Single precision throughout.
void ConvolveBokeh(const PlaneTemplate<1>& picture, const PlaneTemplate<0>& target, const BokehKernel& kernel,
                   double threshold, double gain);

/// The highlight mask's table for a grey picture of `pixels` pixels with
/// this histogram: 255 up to a knee between the levels that cut off the
/// darkest and the brightest 5 per cent (at `threshold` of the way), then a
/// ramp falling to `alpha` at the bright cut and on at the same slope, to 0
/// at most.
std::array<uint8_t, 256> HighlightTable(const std::array<uint64_t, 256>& histogram, uint32_t pixels, double threshold,
                                        uint8_t alpha);

} // namespace Orvane::Proc::Details
