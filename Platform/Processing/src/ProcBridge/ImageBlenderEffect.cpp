#include "Platform/Processing/src/ProcBridge/ImageBlenderEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// Byte positions of blue, green, red and alpha in a pixel of the format (-1:
/// none); grey has its one byte at position 0 of "grey".
struct Layout
{
    int size;
    int b, g, r, a;
    bool grey;
};

bool LayoutOf(PixFmt format, Layout& layout)
{
    switch (format) {
    case PIX_FMT_RGB24:
        layout = {3, 2, 1, 0, -1, false};
        return true;
    case PIX_FMT_BGR24:
        layout = {3, 0, 1, 2, -1, false};
        return true;
    case PIX_FMT_RGBA:
        layout = {4, 2, 1, 0, 3, false};
        return true;
    case PIX_FMT_BGRA:
        layout = {4, 0, 1, 2, 3, false};
        return true;
    case PIX_FMT_GRAY8:
        layout = {1, -1, -1, -1, -1, true};
        return true;
    default:
        return false;
    }
}

} // namespace

ImageBlenderEffect::ImageBlenderEffect() = default;

ImageBlenderEffect::~ImageBlenderEffect() = default;

void ImageBlenderEffect::Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second)
{
    Layout layout{};
    if (!LayoutOf(first->GetPixFmt(), layout))
        boost::throw_exception(EffectException()
                               << TagDescription("Unsupported pixel format for blending: "
                                                 + std::to_string(int(first->GetPixFmt())))
                               << TagCallStack(GetCallStack()));
    boost::intrusive_ptr<IDataVideo> result = first->Copy(IDataVideo::COPY_MODE_DEEP);

    // The second frame as blue, green, red, alpha.
    boost::intrusive_ptr<const IDataVideo> over = second;
    if (second->GetPixFmt() != PIX_FMT_BGRA)
        over = FrameConversion::Convert(second, PIX_FMT_BGRA, {0, 0, 0}, true);
    const PixFmtDescription* secondDescription = PixFmtDescription::Find(second->GetPixFmt());
    const Details::PlaneTemplate<1> weights =
        second->GetPlane(secondDescription ? secondDescription->GetPlanesCount() : 0);

    const Conf::FrameInfo to = result->GetFrameInfo();
    const Conf::FrameInfo from = over->GetFrameInfo();
    const int64_t x0 = m_settings.GetPositionX();
    const int64_t y0 = m_settings.GetPositionY();
    const int64_t left = std::max<int64_t>(0, x0);
    const int64_t top = std::max<int64_t>(0, y0);
    const int64_t right = std::min<int64_t>(to.width, x0 + from.width);
    const int64_t bottom = std::min<int64_t>(to.height, y0 + from.height);
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_settings.GetAlpha(), 0, 255));

    const Details::PlaneTemplate<0> target = result->GetPlane(0);
    const Details::PlaneTemplate<1> source = over->GetPlane(0);
    for (int64_t y = top; y < bottom; ++y) {
        uint8_t* out = target.GetOffsetPtr(0, static_cast<uint32_t>(y));
        const uint32_t sy = static_cast<uint32_t>(y - y0);
        const uint8_t* in = source.GetOffsetPtr(0, sy);
        const bool hasWeights = !weights.IsEmpty() && sy < weights.GetHeight();
        for (int64_t x = left; x < right; ++x) {
            const uint32_t sx = static_cast<uint32_t>(x - x0);
            const uint8_t* s = in + sx * 4;
            // Both blend-alpha modes draw the second frame through its own
            // alpha channel (opaque for formats without one).
            uint32_t a = ColorMath::Mul255(alpha, s[3]);
            if (hasWeights && sx < weights.GetWidth())
                a = ColorMath::Mul255(a, *weights.GetOffsetPtr(sx, sy));
            uint8_t* d = out + x * layout.size;
            if (layout.grey) {
                d[0] = ColorMath::Blend(ColorMath::Luma(s[2], s[1], s[0]), d[0], a);
                continue;
            }
            d[layout.b] = ColorMath::Blend(s[0], d[layout.b], a);
            d[layout.g] = ColorMath::Blend(s[1], d[layout.g], a);
            d[layout.r] = ColorMath::Blend(s[2], d[layout.r], a);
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
