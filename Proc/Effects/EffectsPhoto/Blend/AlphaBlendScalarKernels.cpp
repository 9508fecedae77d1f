#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendScalarKernels.h"

namespace Orvane::Proc::Scalar {

namespace {

/// Source-over of one four-byte pixel with its alpha at byte alphaByte.
void OverPixel(uint8_t* d, const uint8_t* s, uint32_t alphaByte, uint32_t opacity)
{
    const OverWeights w = OverWeightsOf(s[alphaByte], d[alphaByte], opacity);
    if (w.total == 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        return;
    }
    for (uint32_t k = 0; k < 4; ++k) {
        if (k != alphaByte)
            d[k] = OverColour(s[k], d[k], w);
    }
    d[alphaByte] = PackedOverAlpha(w);
}

void Packed(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, uint32_t width, uint32_t height,
            uint32_t opacity, uint32_t alphaByte)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* d = dst + 4 * x;
            const uint8_t* s = src + 4 * x;
            const uint32_t a = Div255(s[alphaByte] * opacity);
            for (uint32_t k = 0; k < 4; ++k) {
                if (k != alphaByte)
                    d[k] = Mix(s[k], d[k], a);
            }
        }
    }
}

void PackedMask(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, const uint8_t* alpha,
                int32_t alphaStride, uint32_t width, uint32_t height, uint32_t opacity, uint32_t alphaByte)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* d = dst + 4 * x;
            const uint8_t* s = src + 4 * x;
            const uint32_t a = alphaStride == 0 ? opacity : Div255(alpha[x] * opacity);
            for (uint32_t k = 0; k < 4; ++k) {
                if (k != alphaByte)
                    d[k] = Mix(s[k], d[k], a);
            }
        }
    }
}

void Over(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, uint32_t width, uint32_t height,
          uint32_t opacity, uint32_t alphaByte)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        for (uint32_t x = 0; x < width; ++x)
            OverPixel(dst + 4 * x, src + 4 * x, alphaByte, opacity);
    }
}

} // namespace

void AlphaBlendPlaneUniformKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                  uint32_t width, uint32_t height, uint32_t opacity)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        for (uint32_t x = 0; x < width; ++x)
            dst[x] = Mix(src[x], dst[x], opacity);
    }
}

void AlphaBlendPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                            const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                            uint32_t opacity)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        for (uint32_t x = 0; x < width; ++x)
            dst[x] = Mix(src[x], dst[x], Div255(alpha[x] * opacity));
    }
}

void AlphaBlendPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity)
{
    Packed(dst, dstStride, src, srcStride, width, height, opacity, 3);
}

void AlphaBlendPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                      uint32_t width, uint32_t height, uint32_t opacity)
{
    Packed(dst, dstStride, src, srcStride, width, height, opacity, 0);
}

void AlphaBlendPackedMaskAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                         const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                         uint32_t opacity)
{
    PackedMask(dst, dstStride, src, srcStride, alpha, alphaStride, width, height, opacity, 3);
}

void AlphaBlendPackedMaskAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                          const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                          uint32_t opacity)
{
    PackedMask(dst, dstStride, src, srcStride, alpha, alphaStride, width, height, opacity, 0);
}

void AlphaOverPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                    uint32_t width, uint32_t height, uint32_t opacity)
{
    Over(dst, dstStride, src, srcStride, width, height, opacity, 3);
}

void AlphaOverPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity)
{
    Over(dst, dstStride, src, srcStride, width, height, opacity, 0);
}

void AlphaBlendPairsKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, const uint8_t* alpha,
                           int32_t alphaStride, uint32_t width, uint32_t height, uint32_t opacity)
{
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t a = Div255(alpha[x] * opacity);
            dst[2 * x] = Mix(src[2 * x], dst[2 * x], a);
            dst[2 * x + 1] = Mix(src[2 * x + 1], dst[2 * x + 1], a);
        }
    }
}

void AlphaBlendWeightedPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* first, int32_t firstStride,
                                    const uint8_t* second, int32_t secondStride, const uint16_t* weights,
                                    int32_t weightStride, uint32_t width, uint32_t height)
{
    const uint8_t* weightRow = reinterpret_cast<const uint8_t*>(weights);
    for (uint32_t y = 0; y < height;
         ++y, dst += dstStride, first += firstStride, second += secondStride, weightRow += weightStride) {
        const uint16_t* w = reinterpret_cast<const uint16_t*>(weightRow);
        for (uint32_t x = 0; x < width; ++x)
            dst[x] = Mix(second[x], first[x], w[x]);
    }
}

} // namespace Orvane::Proc::Scalar
