#pragma once

#include <cstdint>

// The per-byte forms of the alpha-blend kernels of AlphaBlendKernels.h, with
// the same arguments: the formulas written out one sample at a time. The
// vector kernels give these results bit for bit; the YUVA kernels, which
// work one sample position at a time, are built on the helpers here.

namespace Orvane::Proc::Scalar {

/// floor(v / 255) for 0 <= v <= 65025.
inline uint32_t Div255(uint32_t v)
{
    return v / 255;
}

/// The source over the destination at alpha a: Mix(s, d, 0) = d, Mix(s, d, 255) = s.
inline uint8_t Mix(uint32_t s, uint32_t d, uint32_t a)
{
    return static_cast<uint8_t>(Div255(s * a + d * (255 - a)));
}

/// The integer weights of a source-over: the source's share L, the
/// destination's share H and their sum T (at most 4 145 343, exact in single
/// precision).
struct OverWeights
{
    uint32_t source;
    uint32_t destination;
    uint32_t total;
};

/// Weights of a source with alpha sA at an opacity over a destination with alpha dA.
inline OverWeights OverWeightsOf(uint32_t sourceAlpha, uint32_t destinationAlpha, uint32_t opacity)
{
    const uint32_t scaled = sourceAlpha * opacity;
    const uint32_t source = scaled * 255 / 4;
    const uint32_t destination = destinationAlpha * (65025 - scaled) / 4;
    return {source, destination, source + destination};
}

/// Weights of an opaque source at an opacity over a destination with alpha dA.
inline OverWeights OpaqueOverWeightsOf(uint32_t destinationAlpha, uint32_t opacity)
{
    const uint32_t source = opacity * 255;
    const uint32_t destination = destinationAlpha * (255 - opacity);
    return {source, destination, source + destination};
}

/// One colour sample of a source-over: the weighted mean, rounded to the
/// nearest by the half total, divided in single precision and truncated.
/// The total must not be 0.
inline uint8_t OverColour(uint32_t source, uint32_t destination, const OverWeights& w)
{
    const uint32_t n = destination * w.destination + source * w.source + w.total / 2;
    return static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(n) / static_cast<float>(w.total)));
}

/// The composite alpha of the packed source-over.
inline uint8_t PackedOverAlpha(const OverWeights& w)
{
    return static_cast<uint8_t>(static_cast<int32_t>((static_cast<float>(w.total) + 8128.125f) / 16256.25f));
}

void AlphaBlendPlaneUniformKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                  uint32_t width, uint32_t height, uint32_t opacity);
void AlphaBlendPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                            const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                            uint32_t opacity);
void AlphaBlendPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity);
void AlphaBlendPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                      uint32_t width, uint32_t height, uint32_t opacity);
void AlphaBlendPackedMaskAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                         const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                         uint32_t opacity);
void AlphaBlendPackedMaskAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                          const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                          uint32_t opacity);
void AlphaOverPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                    uint32_t width, uint32_t height, uint32_t opacity);
void AlphaOverPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity);
void AlphaBlendPairsKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, const uint8_t* alpha,
                           int32_t alphaStride, uint32_t width, uint32_t height, uint32_t opacity);
void AlphaBlendWeightedPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* first, int32_t firstStride,
                                    const uint8_t* second, int32_t secondStride, const uint16_t* weights,
                                    int32_t weightStride, uint32_t width, uint32_t height);

} // namespace Orvane::Proc::Scalar
