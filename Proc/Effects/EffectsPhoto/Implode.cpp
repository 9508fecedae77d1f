#include "Proc/Effects/EffectsPhoto/Implode.h"

#include "Proc/Effects/EffectsPhoto/Curves/ImplodeRadialRemap.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"

namespace Orvane::Proc {

namespace {

class Implode : public EffectBaseOneInput<SettingsEffectImplode>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Implode(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectImplode>(factories),
          m_remapEffect(m_effectFactory->CreateOneInputEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~Implode() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        // The mapping refers to the centre and the curve: they live in the
        // effect, as long as the remapping settings that hold the mapping.
        m_centre = ImplodeCentre::Of(info.width, info.height);
        m_curve = ImplodeFalloffCurve::Standard();
        const ImplodeRadialRemap mapping(m_centre, m_curve,
                                         ImplodeRadialRemap::Gain(m_settings.GetMode(), m_settings.GetStrength()));
        m_remapEffect->SetSettings(SettingsEffectRemapping(mapping));
        m_remapEffect->Process(frame);
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_remapEffect;
    ImplodeCentre m_centre{0.0f, 0.0f};
    ImplodeFalloffCurve m_curve = ImplodeFalloffCurve::Standard();
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ImplodeCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Implode(factories));
}

} // namespace Orvane::Proc
