#include "Proc/Effects/EffectsPhoto/Pixelate.h"

#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// The smaller side of the reduced frame at full strength.
constexpr double SMALLEST_SIDE = 32.0;

/// The reduction factor: 100 / (strength + 1) runs from 100 (strength 0,
/// factor 1) down to 100 / 101 (strength 100, the smaller side 32 pixels)
/// along a Hermite segment that is flat at both ends; beyond them the
/// factor holds.
double PixelateScale(double strength, double smallerSide)
{
    const double s = 100.0 / (strength + 1.0);
    const HermiteSegment curve(100.0 / 101.0, SMALLEST_SIDE / smallerSide, 0.0, 100.0, 1.0, 0.0);
    return curve.Evaluate(s);
}

class Pixelate : public EffectBaseOneInput<SettingsEffectPixelate>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Pixelate(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectPixelate>(factories),
          m_downscaler(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_upscaler(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    void Reset() override { m_configured = Conf::FrameInfo(0, 0, 0, 0); }

protected:
    ~Pixelate() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (info != m_configured) {
            m_configured = info;
            SettingsResizer resizer;
            resizer.oddWidthAllowed = true;
            resizer.oddHeightAllowed = true;
            resizer.resizeMethod = m_settings.GetMethodDownscale();
            const double scale = PixelateScale(m_settings.GetStrength(), double(std::min(info.width, info.height)));
            google::LogMessage("Proc/Effects/EffectsPhoto/Pixelate", 81).stream() << "Pixelate scale: " << scale;
            resizer.SetCustomScale(scale);
            m_downscaler->SetSettings(resizer);
            resizer.resizeMethod = m_settings.GetMethodUpscale();
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, info);
            m_upscaler->SetSettings(resizer);
        }
        m_downscaler->Process(frame);
        m_upscaler->Process(frame);
        frame->Crop(0, 0, info.width, info.height);
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_downscaler;
    boost::intrusive_ptr<IOneInputEffectVideo> m_upscaler;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> PixelateCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Pixelate(factories));
}

} // namespace Orvane::Proc
