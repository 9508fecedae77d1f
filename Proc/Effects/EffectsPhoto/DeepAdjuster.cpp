#include "Proc/Effects/EffectsPhoto/DeepAdjuster.h"

#include "ParamCore/SettingsEffectColorBalance.h"
#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAdjuster.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"
#include "Proc/Settings/Tone/SettingsEffectVibrance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Orvane::Proc {

namespace {

/// Below this ratio of the adjusted copy's quality to the photo's, the
/// adjustments are weakened by the ratio.
constexpr float kWeakenBelow = 0.95f;

/// Each value is `limit` at model output 0, 0 at 0.5 and -`limit` at 1,
/// truncated toward zero. A model's stray output (not a number, or beyond
/// the integers) must not make the conversion undefined.
int32_t Map(float limit, float value, float scale)
{
    const float mapped = limit - 2.0f * limit * (scale * value);
    if (std::isnan(mapped))
        return 0;
    return static_cast<int32_t>(std::clamp(mapped, -2147483520.0f, 2147483520.0f));
}

class DeepAdjuster final : public Details::DeepNeuralMember<SettingsEffectDeepAdjuster>
{
public:
    explicit DeepAdjuster(const ICoreFactories* factories)
        : Details::DeepNeuralMember<SettingsEffectDeepAdjuster>(factories)
    {
    }

    void SetSettings(const SettingsEffectDeepAdjuster& settings) override
    {
        AssignIfNeuralDiffers(settings);
        CreateSubEffects();
    }
    using Details::DeepNeuralMember<SettingsEffectDeepAdjuster>::SetSettings;

private:
    ~DeepAdjuster() override = default;

    void CreateSubEffects()
    {
        if (m_colorBalance)
            return;
        m_colorBalance = Create(SettingsEffectColorBalance::CLASS_ID);
        m_colorBalanceAuto = Create(SettingsEffectColorBalanceAuto::CLASS_ID);
        m_balanceLuma = Create(SettingsEffectBalanceLuma::CLASS_ID);
        m_vibrance = Create(SettingsEffectVibrance::CLASS_ID);
    }

    boost::intrusive_ptr<IOneInputEffectVideo> Create(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    double Quality(boost::intrusive_ptr<IDataVideo>& frame) const
    {
        return Neural::CreateNeural(Neural::NeuralType::ImageQualityAssessment, m_settings.GetImpl(), m_factories)
            ->Process(frame)
            ->GetDouble();
    }

    void Store(const std::vector<float>& values, float scale)
    {
        m_settings.SetBrightness(Map(30.0f, values.at(0), scale));
        m_settings.SetContrast(Map(30.0f, values.at(1), scale));
        m_settings.SetVibrance(Map(40.0f, values.at(2), scale));
        m_settings.SetExposure(Map(15.0f, values.at(3), scale));
        m_settings.SetShadows(Map(50.0f, values.at(4), scale));
        m_settings.SetHighlights(Map(70.0f, values.at(5), scale));
    }

    /// The frame with the current six values applied, in a frame of its own:
    /// the tone effects may write into the pixels they are given.
    boost::intrusive_ptr<IDataVideo> ApplyAdjustments(const boost::intrusive_ptr<IDataVideo>& frame)
    {
        boost::intrusive_ptr<IDataVideo> copy = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        SettingsEffectVibrance vibrance;
        vibrance.SetStrength(m_settings.GetVibrance());
        Run(m_vibrance, vibrance, copy);
        SettingsEffectBalanceLuma luma;
        luma.SetShadows(m_settings.GetShadows());
        luma.SetHighlights(m_settings.GetHighlights());
        Run(m_balanceLuma, luma, copy);
        SettingsEffectColorBalanceAuto exposure;
        exposure.SetExposure(m_settings.GetExposure());
        Run(m_colorBalanceAuto, exposure, copy);
        SettingsEffectColorBalance balance;
        balance.SetBrightness(m_settings.GetBrightness());
        balance.SetContrast(m_settings.GetContrast());
        Run(m_colorBalance, balance, copy);
        return copy;
    }

    static void Run(const boost::intrusive_ptr<IOneInputEffectVideo>& effect, const Settings& settings,
                    boost::intrusive_ptr<IDataVideo>& frame)
    {
        effect->SetSettings(settings);
        effect->Process(frame);
    }

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // Processed before any settings: the tone effects are made now.
        CreateSubEffects();
        const double before = Quality(frame);
        const std::vector<float> values =
            Neural::CreateNeural(Neural::NeuralType::Adjuster, m_settings.GetImpl(), m_factories)
                ->Process(frame)
                ->GetFloatVectorResult();
        Store(values, 1.0f);
        boost::intrusive_ptr<IDataVideo> adjusted = ApplyAdjustments(frame);
        const auto ratio = static_cast<float>(Quality(adjusted) / before);
        // A first score of zero gives no usable ratio: the first values stay.
        if (std::isfinite(ratio) && ratio < kWeakenBelow)
            Store(values, ratio);
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalanceAuto;
    boost::intrusive_ptr<IOneInputEffectVideo> m_balanceLuma;
    boost::intrusive_ptr<IOneInputEffectVideo> m_vibrance;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepAdjusterCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepAdjuster(factories));
}

} // namespace Orvane::Proc
