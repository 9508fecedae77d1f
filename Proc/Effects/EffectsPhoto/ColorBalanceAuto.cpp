#include "Proc/Effects/EffectsPhoto/ColorBalanceAuto.h"

#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/Details/PackedRgbFormats.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Orvane::Proc {

namespace {

typedef std::array<uint64_t, 256> ChannelHistogram;

/// Stretches low ... high over 0 ... 255 (falling when low > high).
Details::LevelTable Stretch(uint8_t low, uint8_t high)
{
    if (low == high)
        return Details::IdentityTable();
    Details::LevelTable table;
    for (int i = 0; i < 256; ++i) {
        const double v = std::clamp((i - low) * 255.0 / (high - low), 0.0, 255.0);
        table[i] = static_cast<uint8_t>(v + 0.5);
    }
    return table;
}

/// The first level from below whose running count reaches t.
uint8_t LowEnd(const ChannelHistogram& h, uint64_t t)
{
    uint32_t level = 0;
    uint64_t sum = h[0];
    while (sum < t && level < 255)
        sum += h[++level];
    return static_cast<uint8_t>(level);
}

/// The first level from above whose running count reaches t.
uint8_t HighEnd(const ChannelHistogram& h, uint64_t t)
{
    uint32_t level = 255;
    uint64_t sum = h[255];
    while (sum < t && level > 0)
        sum += h[--level];
    return static_cast<uint8_t>(level);
}

/// The slight darkening that the light balance applies twice.
const Details::LevelTable& GammaTable()
{
    static const Details::LevelTable table = [] {
        const double root = 1.0 / std::sqrt(10.0) + 0.7036920932599899;
        const double gamma = root * root;
        Details::LevelTable t;
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<uint8_t>(std::clamp(std::trunc(std::pow(i / 255.0, gamma) * 255.0 + 0.5), 0.0, 255.0));
        return t;
    }();
    return table;
}

class ColorBalanceAuto : public EffectBaseCSCOneInput<SettingsEffectColorBalanceAuto>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ColorBalanceAuto(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectColorBalanceAuto>(factories)
    {
    }

protected:
    ~ColorBalanceAuto() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA,
                                                 PIX_FMT_BGRA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        const Details::PackedRgbFormat& format = *Details::FindPackedRgbFormat(frame->GetPixFmt());
        const uint32_t size = format.bytesPerPixel;
        // Luma weights in thousandths, by byte position.
        const uint32_t weights[3] = {format.blueFirst ? 114u : 299u, 587u, format.blueFirst ? 299u : 114u};
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const uint32_t pixels = info.width * info.height;
        const boost::intrusive_ptr<const IDataVideo> input = frame;
        const Details::PlaneTemplate<1> plane = input->GetReadOnlyPlane(0);

        std::array<std::array<uint8_t, 2>, 3> whitePoints{};
        std::array<std::array<uint8_t, 2>, 4> lightPoints{};
        if (m_settings.GetWhiteBalance()) {
            std::array<ChannelHistogram, 4> h{};
            Count(plane, size, nullptr, h);
            const uint64_t lowCount = static_cast<uint64_t>(pixels * 10.0 / 100.0);
            const uint64_t highCount = static_cast<uint64_t>(pixels / 100.0);
            for (uint32_t k = 0; k < 3; ++k)
                whitePoints[k] = {LowEnd(h[k], lowCount / weights[k]), HighEnd(h[k], highCount / weights[k])};
        }
        if (m_settings.GetLightBalance()) {
            std::array<ChannelHistogram, 4> h{};
            Count(plane, size, weights, h);
            const uint64_t t = static_cast<uint64_t>(pixels * 0.005);
            for (uint32_t k = 0; k < 4; ++k) {
                const uint8_t low = LowEnd(h[k], t);
                const uint8_t high = HighEnd(h[k], t);
                lightPoints[k] = {static_cast<uint8_t>(low / 2), static_cast<uint8_t>(high + (255 - high) / 2)};
            }
        }

        std::array<Details::LevelTable, 3> tables{Details::IdentityTable(), Details::IdentityTable(),
                                                  Details::IdentityTable()};
        if (m_settings.GetWhiteBalance()) {
            for (uint32_t k = 0; k < 3; ++k)
                Details::Compose(tables[k], Stretch(whitePoints[k][0], whitePoints[k][1]));
        }
        if (m_settings.GetLightBalance()) {
            std::array<Details::LevelTable, 4> s;
            for (uint32_t j = 0; j < 4; ++j) {
                s[j] = Stretch(lightPoints[j][0], lightPoints[j][1]);
                Details::Compose(s[j], GammaTable());
            }
            for (uint32_t k = 0; k < 3; ++k) {
                Details::Compose(s[k], s[3]);
                Details::Compose(tables[k], s[k]);
            }
        }
        if (m_settings.GetExposure() != 0) {
            const int e = m_settings.GetExposure();
            double gain = std::abs(e) * 0.03 + 1.0;
            if (e < 0)
                gain = 1.0 / gain;
            Details::LevelTable exposure;
            for (int i = 0; i < 256; ++i)
                exposure[i] = static_cast<uint8_t>(std::min(255.0, std::trunc(i * gain + 0.5)));
            for (Details::LevelTable& table : tables)
                Details::Compose(table, exposure);
        }

        boost::intrusive_ptr<IDataVideo> target = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        Details::MapChannels(plane, target->GetWritablePlane(0), size, tables[0], tables[1], tables[2]);
        frame = target;
    }

private:
    /// Counts bytes 0, 1 and 2 of every pixel into the first three
    /// histograms and, given the luma weights, the pixels' luma into the
    /// fourth.
    static void Count(const Details::PlaneTemplate<1>& plane, uint32_t size, const uint32_t* weights,
                      std::array<ChannelHistogram, 4>& h)
    {
        const uint32_t perRow = plane.GetWidth() / size;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* p = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < perRow; ++x, p += size) {
                ++h[0][p[0]];
                ++h[1][p[1]];
                ++h[2][p[2]];
                if (weights)
                    ++h[3][(weights[0] * p[0] + weights[1] * p[1] + weights[2] * p[2]) / 1000];
            }
        }
    }

    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ColorBalanceAutoCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ColorBalanceAuto(factories));
}

} // namespace Orvane::Proc
