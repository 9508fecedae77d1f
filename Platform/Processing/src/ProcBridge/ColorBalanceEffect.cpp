#include "Platform/Processing/src/ProcBridge/ColorBalanceEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/ColorMath.h"
#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"

#include <array>
#include <cmath>

namespace Orvane::Proc {

namespace {

typedef std::array<uint8_t, 256> Table;

uint8_t RoundClip(double value)
{
    return ColorMath::Clip(static_cast<int>(value >= 0.0 ? value + 0.5 : value - 0.5));
}

/// Contrast, brightness, then the gamma (with a component's own share).
Table LevelTable(const SettingsEffectColorBalance& settings, int componentGamma)
{
    const double weight = settings.GetGammaWeight() == 0 ? 1.0 : settings.GetGammaWeight() / 100.0;
    const double exponent = std::pow(2.0, -(settings.GetGamma() + componentGamma * weight) / 100.0);
    const double contrast = 1.0 + settings.GetContrast() / 100.0;
    Table table;
    for (int i = 0; i < 256; ++i) {
        const double level = RoundClip((i - 128) * contrast + 128 + settings.GetBrightness());
        table[i] = RoundClip(255.0 * std::pow(level / 255.0, exponent));
    }
    return table;
}

void MapPlane(const Details::PlaneTemplate<0>& plane, const Table& table)
{
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            row[x] = table[row[x]];
    }
}

/// Saturation and hue as a 3 x 3 matrix on red, green and blue: the usual
/// hue rotation around the grey axis with the BT.709 weights (which keep the
/// luma), its chroma part scaled by the saturation.
std::array<double, 9> ChromaMatrix(double saturation, double angle)
{
    const double c = std::cos(angle) * saturation;
    const double s = std::sin(angle) * saturation;
    const double lr = 0.213, lg = 0.715, lb = 0.072;
    return {lr + c * (1 - lr) - s * lr, lg - c * lg - s * lg,          lb - c * lb + s * (1 - lb),
            lr - c * lr + s * 0.143,    lg + c * (1 - lg) + s * 0.140, lb - c * lb - s * 0.283,
            lr - c * lr - s * (1 - lr), lg - c * lg + s * lg,          lb + c * (1 - lb) + s * lb};
}

} // namespace

ColorBalanceEffect::ColorBalanceEffect() = default;

ColorBalanceEffect::~ColorBalanceEffect() = default;

void ColorBalanceEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (m_settings.IsEmpty()) {
        CountFrame();
        return;
    }
    const PixFmt format = frame->GetPixFmt();
    PixelLayout::Packed layout;
    const bool packed = PixelLayout::FindPacked(format, layout);
    const bool planar = PixelLayout::IsPlanarYuv(format);
    if (!packed && !planar && format != PIX_FMT_GRAY8) {
        // Formats without a plane per component or per pixel go through BGRA.
        boost::intrusive_ptr<IDataVideo> bgra = FrameConversion::Convert(frame, PIX_FMT_BGRA, {0, 0, 0}, true);
        Process(bgra);
        frame = FrameConversion::Convert(bgra, format, {0, 0, 0}, true);
        return;
    }
    const double saturation = 1.0 + m_settings.GetSaturation() / 100.0;
    const double angle = m_settings.GetHue() * 1.8 * 3.14159265358979323846 / 180.0;
    const bool turnsChroma = m_settings.GetSaturation() != 0 || m_settings.GetHue() != 0;

    boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
    if (!packed) {
        MapPlane(result->GetPlane(0), LevelTable(m_settings, 0));
        if (planar && turnsChroma) {
            const double c = std::cos(angle) * saturation;
            const double s = std::sin(angle) * saturation;
            const Details::PlaneTemplate<0> cb = result->GetPlane(1);
            const Details::PlaneTemplate<0> cr = result->GetPlane(2);
            for (uint32_t y = 0; y < cb.GetHeight(); ++y) {
                uint8_t* u = cb.GetOffsetPtr(0, y);
                uint8_t* v = cr.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < cb.GetWidth(); ++x) {
                    const double du = u[x] - 128.0;
                    const double dv = v[x] - 128.0;
                    u[x] = RoundClip(128.0 + c * du - s * dv);
                    v[x] = RoundClip(128.0 + s * du + c * dv);
                }
            }
        }
    } else {
        const Table red = LevelTable(m_settings, m_settings.GetGammaRed());
        const Table green = LevelTable(m_settings, m_settings.GetGammaGreen());
        const Table blue = LevelTable(m_settings, m_settings.GetGammaBlue());
        const std::array<double, 9> m = ChromaMatrix(saturation, angle);
        const Details::PlaneTemplate<0> plane = result->GetPlane(0);
        const uint32_t pixels = plane.GetWidth() / layout.size;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* p = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < pixels; ++x, p += layout.size) {
                const uint8_t r = red[p[layout.r]];
                const uint8_t g = green[p[layout.g]];
                const uint8_t b = blue[p[layout.b]];
                if (!turnsChroma) {
                    p[layout.r] = r;
                    p[layout.g] = g;
                    p[layout.b] = b;
                    continue;
                }
                p[layout.r] = RoundClip(m[0] * r + m[1] * g + m[2] * b);
                p[layout.g] = RoundClip(m[3] * r + m[4] * g + m[5] * b);
                p[layout.b] = RoundClip(m[6] * r + m[7] * g + m[8] * b);
            }
        }
    }
    frame = result;
    CountFrame();
}

void ColorBalanceEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
