#include "Platform/Processing/src/ProcBridge/ImageBlenderEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// Floor division by 2^shift, for positions that may be negative.
int64_t ShiftDown(int64_t value, uint32_t shift)
{
    return value >= 0 ? value >> shift : -((-value + (int64_t(1) << shift) - 1) >> shift);
}

/// Planar YUV: the second frame (already in the first's format) over the
/// first, plane by plane.
void BlendPlanar(const boost::intrusive_ptr<IDataVideo>& result, const boost::intrusive_ptr<const IDataVideo>& over,
                 const Details::PlaneTemplate<1>& weights, const Details::PlaneTemplate<1>& chromaWeights,
                 int64_t x0, int64_t y0, uint32_t alpha)
{
    const PixFmtDescription& description = *PixFmtDescription::Find(result->GetPixFmt());
    const Details::PlaneTemplate<1> overAlpha =
        description.HasAlpha() ? over->GetPlane(3) : Details::PlaneTemplate<1>();
    for (uint32_t i = 0; i < description.GetPlanesCount(); ++i) {
        const bool chroma = description.IsChromaPlane(i);
        const uint32_t sx = chroma ? description.GetChromaShiftW() : 0;
        const uint32_t sy = chroma ? description.GetChromaShiftH() : 0;
        const Details::PlaneTemplate<0> target = result->GetPlane(i);
        const Details::PlaneTemplate<1> source = over->GetPlane(i);
        const int64_t px = ShiftDown(x0, sx);
        const int64_t py = ShiftDown(y0, sy);
        const int64_t left = std::max<int64_t>(0, px);
        const int64_t top = std::max<int64_t>(0, py);
        const int64_t right = std::min<int64_t>(target.GetWidth(), px + source.GetWidth());
        const int64_t bottom = std::min<int64_t>(target.GetHeight(), py + source.GetHeight());
        for (int64_t y = top; y < bottom; ++y) {
            uint8_t* out = target.GetOffsetPtr(0, static_cast<uint32_t>(y));
            const uint32_t sy0 = static_cast<uint32_t>(y - py);
            const uint8_t* in = source.GetOffsetPtr(0, sy0);
            for (int64_t x = left; x < right; ++x) {
                const uint32_t sx0 = static_cast<uint32_t>(x - px);
                // Full-resolution position of the sample's block corner.
                const uint32_t fx = sx0 << sx;
                const uint32_t fy = sy0 << sy;
                uint32_t a = alpha;
                if (!overAlpha.IsEmpty() && fx < overAlpha.GetWidth() && fy < overAlpha.GetHeight())
                    a = ColorMath::Mul255(a, *overAlpha.GetOffsetPtr(fx, fy));
                if (chroma && !chromaWeights.IsEmpty()) {
                    if (sx0 < chromaWeights.GetWidth() && sy0 < chromaWeights.GetHeight())
                        a = ColorMath::Mul255(a, *chromaWeights.GetOffsetPtr(sx0, sy0));
                } else if (!weights.IsEmpty() && fx < weights.GetWidth() && fy < weights.GetHeight()) {
                    a = ColorMath::Mul255(a, *weights.GetOffsetPtr(fx, fy));
                }
                if (i == 3)
                    out[x] = static_cast<uint8_t>(a + ColorMath::Mul255(out[x], 255 - a));
                else
                    out[x] = ColorMath::Blend(in[sx0], out[x], a);
            }
        }
    }
}

} // namespace

ImageBlenderEffect::ImageBlenderEffect() = default;

ImageBlenderEffect::~ImageBlenderEffect() = default;

void ImageBlenderEffect::Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second)
{
    const PixFmt format = first->GetPixFmt();
    PixelLayout::Packed layout;
    const bool grey = format == PIX_FMT_GRAY8;
    const bool planar = PixelLayout::IsPlanarYuv(format);
    if (!grey && !planar && !PixelLayout::FindPacked(format, layout))
        boost::throw_exception(EffectException()
                               << TagDescription("Unsupported pixel format for blending: " + std::to_string(int(format)))
                               << TagCallStack(GetCallStack()));
    boost::intrusive_ptr<IDataVideo> result = first->Copy(IDataVideo::COPY_MODE_DEEP);

    const PixFmtDescription* secondDescription = PixFmtDescription::Find(second->GetPixFmt());
    const uint32_t secondPlanes = secondDescription ? secondDescription->GetPlanesCount() : 0;
    const Details::PlaneTemplate<1> weights = second->GetPlane(secondPlanes);
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_settings.GetAlpha(), 0, 255));
    if (planar) {
        boost::intrusive_ptr<const IDataVideo> over = second;
        if (second->GetPixFmt() != format)
            over = FrameConversion::Convert(second, format, {0, 0, 0}, true);
        BlendPlanar(result, over, weights, second->GetPlane(secondPlanes + 1), m_settings.GetPositionX(),
                    m_settings.GetPositionY(), alpha);
        first = result;
        CountFrame();
        return;
    }

    // The second frame is read in its own packed layout; any other format
    // is brought to BGRA first.
    boost::intrusive_ptr<const IDataVideo> over = second;
    PixelLayout::Packed in;
    if (!PixelLayout::FindPacked(second->GetPixFmt(), in)) {
        over = FrameConversion::Convert(second, PIX_FMT_BGRA, {0, 0, 0}, true);
        PixelLayout::FindPacked(PIX_FMT_BGRA, in);
    }

    const Conf::FrameInfo to = result->GetFrameInfo();
    const Conf::FrameInfo from = over->GetFrameInfo();
    const int64_t x0 = m_settings.GetPositionX();
    const int64_t y0 = m_settings.GetPositionY();
    const int64_t left = std::max<int64_t>(0, x0);
    const int64_t top = std::max<int64_t>(0, y0);
    const int64_t right = std::min<int64_t>(to.width, x0 + from.width);
    const int64_t bottom = std::min<int64_t>(to.height, y0 + from.height);

    const Details::PlaneTemplate<0> target = result->GetPlane(0);
    const Details::PlaneTemplate<1> source = over->GetPlane(0);
    for (int64_t y = top; y < bottom; ++y) {
        uint8_t* out = target.GetOffsetPtr(0, static_cast<uint32_t>(y));
        const uint32_t sy = static_cast<uint32_t>(y - y0);
        const uint8_t* row = source.GetOffsetPtr(0, sy);
        const bool hasWeights = !weights.IsEmpty() && sy < weights.GetHeight();
        // A layer of the photo's own layout without alpha, weighed by a mask
        // alone (a vignette, a tilt-shift): most weights are 0 or 255, so the
        // pixel is kept or copied, and only the fall-off is blended.
        if (!grey && hasWeights && alpha == 255 && in.a < 0 && layout.a < 0 && in.size == layout.size
            && in.r == layout.r && in.g == layout.g && in.b == layout.b && weights.GetWidth() >= uint32_t(right - x0)) {
            const uint8_t* weight = weights.GetOffsetPtr(0, sy);
            const uint32_t size = layout.size;
            for (int64_t x = left; x < right; ++x) {
                const uint32_t sx = static_cast<uint32_t>(x - x0);
                const uint32_t a = weight[sx];
                if (a == 0)
                    continue;
                const uint8_t* s = row + sx * size;
                uint8_t* d = out + x * size;
                if (a == 255) {
                    d[layout.r] = s[layout.r];
                    d[layout.g] = s[layout.g];
                    d[layout.b] = s[layout.b];
                    continue;
                }
                d[layout.r] = ColorMath::Blend(s[layout.r], d[layout.r], a);
                d[layout.g] = ColorMath::Blend(s[layout.g], d[layout.g], a);
                d[layout.b] = ColorMath::Blend(s[layout.b], d[layout.b], a);
            }
            continue;
        }
        for (int64_t x = left; x < right; ++x) {
            const uint32_t sx = static_cast<uint32_t>(x - x0);
            const uint8_t* s = row + sx * in.size;
            // Both blend-alpha modes draw the second frame through its own
            // alpha channel (opaque for formats without one).
            uint32_t a = in.a >= 0 ? ColorMath::Mul255(alpha, s[in.a]) : alpha;
            if (hasWeights && sx < weights.GetWidth())
                a = ColorMath::Mul255(a, *weights.GetOffsetPtr(sx, sy));
            if (grey) {
                uint8_t* d = out + x;
                d[0] = ColorMath::Blend(ColorMath::Luma(s[in.r], s[in.g], s[in.b]), d[0], a);
                continue;
            }
            uint8_t* d = out + x * layout.size;
            d[layout.b] = ColorMath::Blend(s[in.b], d[layout.b], a);
            d[layout.g] = ColorMath::Blend(s[in.g], d[layout.g], a);
            d[layout.r] = ColorMath::Blend(s[in.r], d[layout.r], a);
            if (layout.a >= 0)
                d[layout.a] = static_cast<uint8_t>(a + ColorMath::Mul255(d[layout.a], 255 - a));
        }
    }
    first = result;
    CountFrame();
}

void ImageBlenderEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
