#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

using Effects = SettingsEffectMaskBlender::Effects;

// The first effect whose parameters are of the class id; effects without
// parameters are passed over.
Effects::iterator FindByClassId(Effects& effects, const std::string& classId)
{
    return std::find_if(effects.begin(), effects.end(), [&classId](const Effects::value_type& effect) {
        const Proc::Settings* parameters = effect ? EffectSettings::FindParameters(*effect) : nullptr;
        return parameters && parameters->GetClassId() == classId;
    });
}

bool AllEmpty(const Effects& effects)
{
    return std::all_of(effects.begin(), effects.end(), [](const Effects::value_type& effect) {
        const Proc::Settings* parameters = effect ? EffectSettings::FindParameters(*effect) : nullptr;
        return !parameters || parameters->IsEmpty();
    });
}

} // namespace

SettingsEffectMaskBlender::SettingsEffectMaskBlender()
{
    m_alpha.SetForeground(0);
    m_alpha.SetBackground(255);
}

SettingsEffectMaskBlender::SettingsEffectMaskBlender(const SettingsEffectMaskBlender& other) = default;
SettingsEffectMaskBlender& SettingsEffectMaskBlender::operator=(const SettingsEffectMaskBlender& other) = default;
SettingsEffectMaskBlender::~SettingsEffectMaskBlender() = default;

bool SettingsEffectMaskBlender::IsEmpty() const
{
    if (AllEmpty(m_backgroundEffects) && AllEmpty(m_foregroundEffects))
        return true;
    return m_blendingStrength == 255;
}

bool SettingsEffectMaskBlender::operator==(const SettingsEffectMaskBlender& other) const
{
    return IsAlphaEqual(other) && m_useExternalMask == other.m_useExternalMask
           && m_optimizationMode == other.m_optimizationMode && m_blendingStrength == other.m_blendingStrength
           && IsBgEffectsEqual(other) && IsFgEffectsEqual(other);
}

bool SettingsEffectMaskBlender::IsAlphaEqual(const SettingsEffectMaskBlender& other) const
{
    return m_alpha == other.m_alpha;
}

bool SettingsEffectMaskBlender::IsFgEffectsEqual(const SettingsEffectMaskBlender& other) const
{
    return IEffectSettings::Equal(m_foregroundEffects, other.m_foregroundEffects);
}

bool SettingsEffectMaskBlender::IsBgEffectsEqual(const SettingsEffectMaskBlender& other) const
{
    return IEffectSettings::Equal(m_backgroundEffects, other.m_backgroundEffects);
}

boost::intrusive_ptr<const IEffectSettings>
SettingsEffectMaskBlender::GetForegroundEffect(const std::string& classId) const
{
    return IEffectSettings::Find(m_foregroundEffects, classId);
}

boost::intrusive_ptr<const IEffectSettings>
SettingsEffectMaskBlender::GetBackgroundEffect(const std::string& classId) const
{
    return IEffectSettings::Find(m_backgroundEffects, classId);
}

void SettingsEffectMaskBlender::SetEffectImpl(const boost::intrusive_ptr<const IEffectSettings>& effect,
                                              bool background)
{
    Effects& effects = List(background);
    const auto it = FindByClassId(effects, effect->GetClassId());
    if (it == effects.end()) {
        effects.insert(effects.begin(), effect);
        return;
    }
    // The pointer's assignment takes the new reference before it releases the
    // old one, so setting the very effect a list holds keeps it alive.
    *it = effect;
}

void SettingsEffectMaskBlender::SetEffectsImpl(const Effects& effects, bool background)
{
    Effects& list = List(background);
    if (&list != &effects)
        list = effects;
}

bool SettingsEffectMaskBlender::EraseEffectImpl(const std::string& classId, bool background)
{
    Effects& effects = List(background);
    const auto it = FindByClassId(effects, classId);
    if (it == effects.end())
        return false;
    effects.erase(it);
    return true;
}

} // namespace Orvane::PhotoCore
