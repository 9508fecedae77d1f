#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"

#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendScalarKernels.h"

#include <emmintrin.h>

#include <cstring>

namespace Orvane::Proc {

namespace {

// Constants of the vector forms, made once when the module loads.
const __m128i ZERO = _mm_setzero_si128();
const __m128i ONE16 = _mm_set1_epi16(1);
const __m128i FULL16 = _mm_set1_epi16(255);
const __m128i LOW_BYTE32 = _mm_set1_epi32(0xFF);
const __m128 HALF_FULL = _mm_set1_ps(8128.125f);
const __m128 FULL = _mm_set1_ps(16256.25f);

inline __m128i Load(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void Store(uint8_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

/// The first n (< 16) bytes at p in a vector, the rest 0: the last step of a
/// row reads nothing beyond the row.
inline __m128i LoadPartial(const uint8_t* p, uint32_t n)
{
    alignas(16) uint8_t bytes[16] = {};
    std::memcpy(bytes, p, n);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
}

inline void StorePartial(uint8_t* p, uint32_t n, __m128i v)
{
    alignas(16) uint8_t bytes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes), v);
    std::memcpy(p, bytes, n);
}

/// Four bytes (the alpha bytes of four pixels) in the low lane.
inline __m128i Load4(const uint8_t* p, uint32_t n = 4)
{
    int32_t value = 0;
    std::memcpy(&value, p, n);
    return _mm_cvtsi32_si128(value);
}

/// Eight bytes in the low half.
inline __m128i Load8(const uint8_t* p, uint32_t n = 8)
{
    alignas(16) uint8_t bytes[16] = {};
    std::memcpy(bytes, p, n);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
}

/// (v + (v >> 8) + 1) >> 8 on unsigned 16-bit lanes: floor(v / 255) for v <= 65025.
inline __m128i Div255(__m128i v)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), ONE16), 8);
}

/// Mix on 16-bit lanes holding bytes.
inline __m128i Mix16(__m128i s, __m128i d, __m128i a)
{
    return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(FULL16, a))));
}

/// Mix of 16 bytes, each under its own alpha byte.
inline __m128i Mix8(__m128i s, __m128i d, __m128i a)
{
    const __m128i low = Mix16(_mm_unpacklo_epi8(s, ZERO), _mm_unpacklo_epi8(d, ZERO), _mm_unpacklo_epi8(a, ZERO));
    const __m128i high = Mix16(_mm_unpackhi_epi8(s, ZERO), _mm_unpackhi_epi8(d, ZERO), _mm_unpackhi_epi8(a, ZERO));
    return _mm_packus_epi16(low, high);
}

/// Mix of 16 bytes under one alpha (in every 16-bit lane).
inline __m128i MixUniform(__m128i s, __m128i d, __m128i a)
{
    const __m128i low = Mix16(_mm_unpacklo_epi8(s, ZERO), _mm_unpacklo_epi8(d, ZERO), a);
    const __m128i high = Mix16(_mm_unpackhi_epi8(s, ZERO), _mm_unpackhi_epi8(d, ZERO), a);
    return _mm_packus_epi16(low, high);
}

/// Div255(m * opacity) for 16 alpha bytes.
inline __m128i ScaleAlpha(__m128i m, __m128i opacity)
{
    const __m128i low = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(m, ZERO), opacity));
    const __m128i high = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(m, ZERO), opacity));
    return _mm_packus_epi16(low, high);
}

/// Byte `alphaByte` of every four-byte pixel set, the rest clear.
inline __m128i AlphaByteMask(uint32_t alphaByte)
{
    return _mm_set1_epi32(static_cast<int32_t>(0xFFu << (8 * alphaByte)));
}

/// The destination's alpha bytes put back into a mixed result.
inline __m128i KeepAlpha(__m128i mixed, __m128i d, __m128i keep)
{
    return _mm_or_si128(_mm_andnot_si128(keep, mixed), _mm_and_si128(keep, d));
}

/// Four pixels of packed blend: the alpha of each pixel is its own source
/// byte AlphaByte times the opacity.
template <int AlphaByte>
inline __m128i PackedStep(__m128i s, __m128i d, __m128i opacity, __m128i keep)
{
    constexpr int pick = _MM_SHUFFLE(AlphaByte, AlphaByte, AlphaByte, AlphaByte);
    const __m128i sLow = _mm_unpacklo_epi8(s, ZERO);
    const __m128i sHigh = _mm_unpackhi_epi8(s, ZERO);
    const __m128i aLow = Div255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, pick), pick), opacity));
    const __m128i aHigh = Div255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, pick), pick), opacity));
    const __m128i mixed = _mm_packus_epi16(Mix16(sLow, _mm_unpacklo_epi8(d, ZERO), aLow),
                                           Mix16(sHigh, _mm_unpackhi_epi8(d, ZERO), aHigh));
    return KeepAlpha(mixed, d, keep);
}

template <int AlphaByte>
void Packed(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, uint32_t width, uint32_t height,
            uint32_t opacity)
{
    const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(opacity));
    const __m128i keep = AlphaByteMask(AlphaByte);
    const uint32_t bytes = 4 * width;
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        uint32_t x = 0;
        for (; x + 16 <= bytes; x += 16)
            Store(dst + x, PackedStep<AlphaByte>(Load(src + x), Load(dst + x), scale, keep));
        if (x < bytes) {
            const uint32_t n = bytes - x;
            StorePartial(dst + x, n,
                         PackedStep<AlphaByte>(LoadPartial(src + x, n), LoadPartial(dst + x, n), scale, keep));
        }
    }
}

/// Each of four alpha bytes (low lane) repeated over its pixel's four bytes.
inline __m128i SpreadOverPixels(__m128i alpha4)
{
    const __m128i pairs = _mm_unpacklo_epi8(alpha4, alpha4);
    return _mm_unpacklo_epi16(pairs, pairs);
}

void PackedMask(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, const uint8_t* alpha,
                int32_t alphaStride, uint32_t width, uint32_t height, uint32_t opacity, uint32_t alphaByte)
{
    const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(opacity));
    const __m128i uniform = _mm_set1_epi8(static_cast<char>(opacity));
    const __m128i keep = AlphaByteMask(alphaByte);
    const uint32_t bytes = 4 * width;
    // Without an alpha plane every pixel takes the opacity itself.
    const bool plane = alphaStride != 0;
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        uint32_t x = 0;
        for (; x + 16 <= bytes; x += 16) {
            const __m128i a = plane ? ScaleAlpha(SpreadOverPixels(Load4(alpha + x / 4)), scale) : uniform;
            Store(dst + x, KeepAlpha(Mix8(Load(src + x), Load(dst + x), a), Load(dst + x), keep));
        }
        if (x < bytes) {
            const uint32_t n = bytes - x;
            const __m128i a = plane ? ScaleAlpha(SpreadOverPixels(Load4(alpha + x / 4, n / 4)), scale) : uniform;
            const __m128i d = LoadPartial(dst + x, n);
            StorePartial(dst + x, n, KeepAlpha(Mix8(LoadPartial(src + x, n), d, a), d, keep));
        }
    }
}

/// a * b on 32-bit lanes (the low 32 bits of each product).
inline __m128i Mul32(__m128i a, __m128i b)
{
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

/// Byte k of each of the four pixels, in 32-bit lanes.
inline __m128i Channel(__m128i pixels, uint32_t k)
{
    return _mm_and_si128(_mm_srl_epi32(pixels, _mm_cvtsi32_si128(static_cast<int>(8 * k))), LOW_BYTE32);
}

/// Four pixels of source-over, each divided in single precision.
inline __m128i OverStep(__m128i s, __m128i d, __m128i opacity32, uint32_t alphaByte)
{
    const __m128i scaled = _mm_mullo_epi16(Channel(s, alphaByte), opacity32); // fits the low 16 bits
    const __m128i sourceWeight = _mm_srli_epi32(_mm_sub_epi32(_mm_slli_epi32(scaled, 8), scaled), 2);
    const __m128i destinationWeight =
        _mm_srli_epi32(Mul32(Channel(d, alphaByte), _mm_sub_epi32(_mm_set1_epi32(65025), scaled)), 2);
    const __m128i total = _mm_add_epi32(sourceWeight, destinationWeight);
    const __m128 totalFloat = _mm_cvtepi32_ps(total);
    const __m128i half = _mm_srli_epi32(total, 1);

    __m128i result = _mm_slli_epi32(_mm_cvttps_epi32(_mm_div_ps(_mm_add_ps(totalFloat, HALF_FULL), FULL)),
                                    static_cast<int>(8 * alphaByte));
    for (uint32_t k = 0; k < 4; ++k) {
        if (k == alphaByte)
            continue;
        const __m128i n = _mm_add_epi32(
            _mm_add_epi32(Mul32(Channel(d, k), destinationWeight), Mul32(Channel(s, k), sourceWeight)), half);
        const __m128i colour = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n), totalFloat));
        result = _mm_or_si128(result, _mm_sll_epi32(colour, _mm_cvtsi32_si128(static_cast<int>(8 * k))));
    }
    // Nothing of either pixel left: all four bytes 0.
    return _mm_andnot_si128(_mm_cmpeq_epi32(total, ZERO), result);
}

void Over(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride, uint32_t width, uint32_t height,
          uint32_t opacity, uint32_t alphaByte)
{
    const __m128i opacity32 = _mm_set1_epi32(static_cast<int32_t>(opacity));
    const uint32_t bytes = 4 * width;
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        uint32_t x = 0;
        for (; x + 16 <= bytes; x += 16)
            Store(dst + x, OverStep(Load(src + x), Load(dst + x), opacity32, alphaByte));
        if (x < bytes) {
            const uint32_t n = bytes - x;
            StorePartial(dst + x, n, OverStep(LoadPartial(src + x, n), LoadPartial(dst + x, n), opacity32, alphaByte));
        }
    }
}

} // namespace

void AlphaBlendPlaneUniformKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                  uint32_t width, uint32_t height, uint32_t opacity)
{
    const __m128i a = _mm_set1_epi16(static_cast<int16_t>(opacity));
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
        uint32_t x = 0;
        for (; x + 16 <= width; x += 16)
            Store(dst + x, MixUniform(Load(src + x), Load(dst + x), a));
        if (x < width) {
            const uint32_t n = width - x;
            StorePartial(dst + x, n, MixUniform(LoadPartial(src + x, n), LoadPartial(dst + x, n), a));
        }
    }
}

void AlphaBlendPlanesKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                            const uint8_t* alpha, int32_t alphaStride, uint32_t width, uint32_t height,
                            uint32_t opacity)
{
    const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(opacity));
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        uint32_t x = 0;
        for (; x + 16 <= width; x += 16)
            Store(dst + x, Mix8(Load(src + x), Load(dst + x), ScaleAlpha(Load(alpha + x), scale)));
        if (x < width) {
            const uint32_t n = width - x;
            StorePartial(
                dst + x, n,
                Mix8(LoadPartial(src + x, n), LoadPartial(dst + x, n), ScaleAlpha(LoadPartial(alpha + x, n), scale)));
        }
    }
}

void AlphaBlendPackedAlphaLastKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                     uint32_t width, uint32_t height, uint32_t opacity)
{
    Packed<3>(dst, dstStride, src, srcStride, width, height, opacity);
}

void AlphaBlendPackedAlphaFirstKernel(uint8_t* dst, int32_t dstStride, const uint8_t* src, int32_t srcStride,
                                      uint32_t width, uint32_t height, uint32_t opacity)
{
    Packed<0>(dst, dstStride, src, srcStride, width, height, opacity);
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
    const __m128i scale = _mm_set1_epi16(static_cast<int16_t>(opacity));
    const uint32_t bytes = 2 * width;
    for (uint32_t y = 0; y < height; ++y, dst += dstStride, src += srcStride, alpha += alphaStride) {
        uint32_t x = 0;
        for (; x + 16 <= bytes; x += 16) {
            const __m128i m = Load8(alpha + x / 2);
            Store(dst + x, Mix8(Load(src + x), Load(dst + x), ScaleAlpha(_mm_unpacklo_epi8(m, m), scale)));
        }
        if (x < bytes) {
            const uint32_t n = bytes - x;
            const __m128i m = Load8(alpha + x / 2, n / 2);
            StorePartial(
                dst + x, n,
                Mix8(LoadPartial(src + x, n), LoadPartial(dst + x, n), ScaleAlpha(_mm_unpacklo_epi8(m, m), scale)));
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
        uint32_t x = 0;
        for (; x + 16 <= width; x += 16) {
            const __m128i one = Load(first + x);
            const __m128i two = Load(second + x);
            const __m128i low =
                Mix16(_mm_unpacklo_epi8(two, ZERO), _mm_unpacklo_epi8(one, ZERO), Load(weightRow + 2 * x));
            const __m128i high =
                Mix16(_mm_unpackhi_epi8(two, ZERO), _mm_unpackhi_epi8(one, ZERO), Load(weightRow + 2 * x + 16));
            Store(dst + x, _mm_packus_epi16(low, high));
        }
        if (x < width) {
            const uint32_t n = width - x;
            const __m128i one = LoadPartial(first + x, n);
            const __m128i two = LoadPartial(second + x, n);
            alignas(16) uint8_t w[32] = {};
            std::memcpy(w, weightRow + 2 * x, 2 * n);
            const __m128i mixedLow = Mix16(_mm_unpacklo_epi8(two, ZERO), _mm_unpacklo_epi8(one, ZERO),
                                           _mm_load_si128(reinterpret_cast<const __m128i*>(w)));
            const __m128i mixedHigh = Mix16(_mm_unpackhi_epi8(two, ZERO), _mm_unpackhi_epi8(one, ZERO),
                                            _mm_load_si128(reinterpret_cast<const __m128i*>(w + 16)));
            StorePartial(dst + x, n, _mm_packus_epi16(mixedLow, mixedHigh));
        }
    }
}

} // namespace Orvane::Proc
