#include "Proc/Effects/EffectsPhoto/BalanceLuma.h"

#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace Orvane::Proc {

namespace {

uint8_t Clamp(double value)
{
    return static_cast<uint8_t>(std::clamp(static_cast<int32_t>(value), 0, 255));
}

class BalanceLuma : public EffectBaseCSCOneInput<SettingsEffectBalanceLuma>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BalanceLuma(const ICoreFactories* factories) : EffectBaseCSCOneInput<SettingsEffectBalanceLuma>(factories)
    {
    }

protected:
    ~BalanceLuma() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_YUV444P, PIX_FMT_YUV420P,  PIX_FMT_YUV422P,
                                                 PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        const boost::intrusive_ptr<const IDataVideo> input = frame;
        m_table.assign(256, 0);
        Details::LevelTable table = Details::IdentityTable();

        const int32_t shadows = m_settings.GetShadows();
        const int32_t highlights = m_settings.GetHighlights();
        if (shadows != 0 || highlights != 0) {
            Details::LevelTable t = Details::IdentityTable();
            if (shadows != 0) {
                const double s = shadows;
                for (int i = 0; i < 256; ++i) {
                    const double w = (256 - i) / 256.0;
                    t[i] = Clamp(t[i] + (w * s * std::sqrt(std::abs(s)) / 7 * 0.29 + 0.5));
                }
            }
            if (highlights != 0) {
                const double h = -highlights;
                for (int i = 0; i < 256; ++i) {
                    const double w = i / 256.0;
                    t[i] = Clamp(t[i] - (w * h * std::sqrt(std::abs(h)) / 7 * 0.29 + 0.5));
                }
            }
            Details::Compose(table, t);
        }
        if (const int32_t exposure = m_settings.GetExposure()) {
            double f = 1.0 + 0.04 * std::abs(exposure);
            if (exposure < 0)
                f = 1.0 / f;
            Details::LevelTable e;
            for (int i = 0; i < 256; ++i)
                e[i] = Clamp(f * i + 0.5);
            Details::Compose(table, e);
        }
        if (m_settings.GetAutoContrast())
            Details::Compose(table, ContrastStretch(*input));
        std::copy(table.begin(), table.end(), m_table.begin());

        boost::intrusive_ptr<IDataVideo> output = m_frameFactory->Create(input->GetPixFmt(), input->GetFrameInfo());
        Details::MapBytes(input->GetReadOnlyPlane(0), output->GetWritablePlane(0), table);
        const uint32_t planes = GetPlanesCount(input);
        for (uint32_t i = 1; i < planes; ++i)
            CopyPlane(input->GetReadOnlyPlane(i), output->GetWritablePlane(i));
        frame = output;
    }

private:
    /// Stretches the levels between the darkest 0.1 % and the brightest
    /// 0.01 % of the frame's luma over the whole range.
    static Details::LevelTable ContrastStretch(const IDataVideo& frame)
    {
        std::array<uint64_t, 256> h{};
        const Details::PlaneTemplate<1> plane = frame.GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                ++h[row[x]];
        }
        const Conf::FrameInfo info = frame.GetFrameInfo();
        const uint32_t pixels = info.width * info.height;
        const uint64_t low = static_cast<uint64_t>(pixels * 10.0 / 10000.0);
        const uint64_t high = static_cast<uint64_t>(pixels / 10000.0);
        uint32_t lo = 0;
        uint64_t sum = h[0];
        while (sum < low && lo < 255)
            sum += h[++lo];
        uint32_t hi = 255;
        sum = h[255];
        while (sum < high && hi > 0)
            sum += h[--hi];
        if (lo == hi)
            return Details::IdentityTable();
        Details::LevelTable c;
        for (int k = 0; k < 256; ++k) {
            const double v =
                std::clamp((k - static_cast<double>(lo)) * 255.0 / (static_cast<double>(hi) - lo), 0.0, 255.0);
            c[k] = static_cast<uint8_t>(static_cast<int32_t>(v + 0.5));
        }
        return c;
    }

    RefCountImpl m_refCount;
    std::vector<uint8_t> m_table;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> BalanceLumaCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new BalanceLuma(factories));
}

} // namespace Orvane::Proc
