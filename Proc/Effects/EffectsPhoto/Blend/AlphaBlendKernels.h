#pragma once

#include <cstdint>

// The alpha-blend kernels: stateless loops that blend rows of 8-bit samples
// in place. They know nothing of frames or pixel formats; the calling effect
// picks the kernel that fits the planes it holds and passes raw rows.
//
// Conventions shared by every kernel:
// - A plane is a pointer to the first byte of its first row and a signed
//   stride in bytes from one row to the next; stride 0 repeats one row.
// - Width counts bytes for the plane kernels, pixels (four bytes) for the
//   packed kernels and pairs (two bytes) for the pair kernel. Bytes beyond a
//   row's width are neither read nor written.
// - Opacity, alpha and weight values lie in 0 ... 255; nothing is checked.
// - With Div255(v) = floor(v / 255) and Mix(s, d, a) = Div255(s * a + d * (255 - a)),
//   Mix(s, d, 0) = d and Mix(s, d, 255) = s exactly.
// - The plane, pair and packed kernels work 16 bytes a step with SSE2, the
//   rest of a row in one more step over a copy; the results are those of the
//   per-byte formulas (Scalar:: in AlphaBlendScalarKernels.h), bit for bit.
//
// @code
// // Lay a glass colour over one row at half opacity.
// std::vector<uint8_t> colour(rowBytes, 200);
// Proc::AlphaBlendPlaneUniformKernel(row, 0, colour.data(), 0, rowBytes, 1, 128);
// @endcode

namespace Orvane::Proc {

/// A four-plane YUVA image: luma, first and second chroma, alpha (luma
/// resolution), then the four row strides in bytes in the same order.
struct BlendYuvaImage
{
    uint8_t* y;
    uint8_t* u;
    uint8_t* v;
    uint8_t* a;
    uint32_t yStride;
    uint32_t uStride;
    uint32_t vStride;
    uint32_t aStride;
};

/// A three-plane YUV image without alpha.
struct BlendYuvImage
{
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    uint32_t yStride;
    uint32_t uStride;
    uint32_t vStride;
};

/// d = Mix(s, d, opacity) for every byte.
void AlphaBlendPlaneUniformKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                  uint32_t width, uint32_t height, uint32_t opacity);

/// a = Div255(m * opacity) from the alpha plane's byte m, then d = Mix(s, d, a).
void AlphaBlendPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                            const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                            uint32_t opacity);

/// Four-byte pixels with the alpha in byte 3: a = Div255(source alpha * opacity),
/// bytes 0 ... 2 mixed, the destination's byte 3 kept.
void AlphaBlendPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity);

/// As the alpha-last kernel with the alpha in byte 0 and the colour in bytes 1 ... 3.
void AlphaBlendPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                      uint32_t width, uint32_t height, uint32_t opacity);

/// Four-byte pixels, alpha last, under an alpha plane of one byte per pixel:
/// a = Div255(m * opacity), or a = opacity everywhere when alphaStride is 0
/// (the alpha plane is then not read). The source's own alpha is not used.
void AlphaBlendPackedMaskAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                         const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                         uint32_t opacity);

/// As the previous with the alpha in byte 0.
void AlphaBlendPackedMaskAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                          const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                                          uint32_t opacity);

/// Source-over of four-byte pixels, alpha last, in single precision; the
/// composite alpha goes into byte 3.
void AlphaOverPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                    uint32_t width, uint32_t height, uint32_t opacity);

/// Source-over with the alpha in byte 0.
void AlphaOverPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity);

/// Two-byte pairs under one alpha byte per pair: a = Div255(m * opacity),
/// both bytes mixed.
void AlphaBlendPairsKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, const uint8_t* alpha,
                           int32_t alphaStride, uint32_t width, uint32_t height, uint32_t opacity);

/// d = Div255(s1 * (255 - w) + s2 * w) with each sample's own 16-bit weight;
/// the destination is only written. The weight stride counts bytes.
void AlphaBlendWeightedPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* first, int32_t firstStride,
                                    const uint8_t* second, int32_t secondStride, const uint16_t* weights,
                                    int32_t weightStride, uint32_t width, uint32_t height);

/// Source-over of YUVA images; width and height in luma samples. Chroma
/// samples blend with the alpha of their luma block as it was before the
/// block, luma and alpha with their own position's alpha.
void AlphaOverYuva420Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity);
void AlphaOverYuva422Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity);
void AlphaOverYuva444Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity);

/// Source-over of an opaque YUV image at the given opacity onto a YUVA image.
void AlphaOverYuvOnYuva420Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity);
void AlphaOverYuvOnYuva422Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity);
void AlphaOverYuvOnYuva444Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity);

} // namespace Orvane::Proc
