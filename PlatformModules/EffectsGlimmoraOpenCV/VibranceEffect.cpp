#include "PlatformModules/EffectsGlimmoraOpenCV/VibranceEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

class VibranceEffect final : public ToneEffectBase<SettingsEffectVibrance>
{
public:
    explicit VibranceEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectVibrance>(factories) {}

private:
    ~VibranceEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return {PIX_FMT_RGB24, PIX_FMT_RGBA}; }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        const double strength = m_settings.GetStrength() / 100.0;
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> plane = result->GetWritablePlane(0);
        const uint32_t size = frame->GetPixFmt() == PIX_FMT_RGBA ? 4 : 3;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* p = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x + size <= plane.GetWidth(); x += size, p += size) {
                const int high = std::max({p[0], p[1], p[2]});
                const int low = std::min({p[0], p[1], p[2]});
                const double saturation = (high - low) / 255.0;
                const double gain = 1.0 + strength * (1.0 - saturation);
                const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(std::clamp(luma + (p[c] - luma) * gain + 0.5, 0.0, 255.0));
            }
        }
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateVibranceEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new VibranceEffect(factories));
}

} // namespace Orvane::Proc
