#include "PlatformModules/EffectsGlimmoraOpenCV/SplitToningEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"

#include <algorithm>
#include <array>

namespace Orvane::Proc {

namespace {

int Luma(int r, int g, int b)
{
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

class SplitToningEffect final : public ToneEffectBase<SettingsEffectSplitToning>
{
public:
    explicit SplitToningEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectSplitToning>(factories)
    {
    }

private:
    ~SplitToningEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return {PIX_FMT_RGB24, PIX_FMT_RGBA}; }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        // The chroma shift of the tone at each luma level, per component.
        const Color& dark = m_settings.GetColorFirst();
        const Color& light = m_settings.GetColorSecond();
        std::array<std::array<int, 3>, 256> shift;
        for (int level = 0; level < 256; ++level) {
            const int r = (dark.r * (255 - level) + light.r * level + 127) / 255;
            const int g = (dark.g * (255 - level) + light.g * level + 127) / 255;
            const int b = (dark.b * (255 - level) + light.b * level + 127) / 255;
            const int y = Luma(r, g, b);
            shift[level] = {r - y, g - y, b - y};
        }
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> plane = result->GetWritablePlane(0);
        const uint32_t size = frame->GetPixFmt() == PIX_FMT_RGBA ? 4 : 3;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* p = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x + size <= plane.GetWidth(); x += size, p += size) {
                const int level = Luma(p[0], p[1], p[2]);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(std::clamp(level + shift[level][c], 0, 255));
            }
        }
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateSplitToningEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new SplitToningEffect(factories));
}

} // namespace Orvane::Proc
