#include "Proc/Effects/EffectsPhoto/BiColorToning.h"

#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectBiColorToning.h"
#include "Proc/Settings/Tone/SettingsEffectSplitToning.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

namespace Orvane::Proc {

namespace {

class BiColorToning : public EffectBaseOneInput<SettingsEffectBiColorToning>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BiColorToning(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectBiColorToning>(factories),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_colorBalance(OneInput(SettingsEffectColorBalance::CLASS_ID)),
          m_splitToning(OneInput(SettingsEffectSplitToning::CLASS_ID)),
          m_vibrance(OneInput(SettingsEffectVibrance::CLASS_ID)),
          m_backConverter(OneInput(SettingsColorspaceConverter::CLASS_ID))
    {
        SettingsEffectImageBlender blend;
        blend.SetAlpha(127);
        blend.SetBlendAlphaMode(SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL);
        m_blender->SetSettings(blend);
        SettingsEffectColorBalance brightness;
        brightness.SetBrightness(10);
        m_colorBalance->SetSettings(brightness);
        SettingsEffectVibrance vibrance;
        vibrance.SetStrength(50);
        m_vibrance->SetSettings(vibrance);
    }

    /// The split toning follows the stored colours on every call.
    void SetSettings(const SettingsEffectBiColorToning& settings) override
    {
        EffectBaseOneInput<SettingsEffectBiColorToning>::SetSettings(settings);
        SettingsEffectSplitToning toning;
        toning.SetColorFirst(m_settings.GetColorFirst());
        toning.SetColorSecond(m_settings.GetColorSecond());
        m_splitToning->SetSettings(toning);
    }
    using EffectBaseOneInput<SettingsEffectBiColorToning>::SetSettings;

protected:
    ~BiColorToning() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (frame->GetPixFmt() != m_format) {
            m_format = frame->GetPixFmt();
            m_backConverter->SetSettings(SettingsColorspaceConverter(m_format, true));
        }
        boost::intrusive_ptr<IDataVideo> toned = frame;
        m_splitToning->Process(toned);
        m_backConverter->Process(toned);
        m_blender->Process(toned, frame);
        m_vibrance->Process(toned);
        m_colorBalance->Process(toned);
        frame = toned;
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> OneInput(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_splitToning;
    boost::intrusive_ptr<IOneInputEffectVideo> m_vibrance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_backConverter;
    PixFmt m_format = PIX_FMT_NONE;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> BiColorToningCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new BiColorToning(factories));
}

} // namespace Orvane::Proc
