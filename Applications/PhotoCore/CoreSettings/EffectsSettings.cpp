#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"

#include "Applications/PhotoCore/Core/ApplyStatistics.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"

#include <algorithm>

namespace Orvane::PhotoCore {

EffectsSettings::EffectsSettings() = default;

EffectsSettings::EffectsSettings(const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    if (effect)
        m_effects.push_back(effect->Clone());
}

EffectsSettings::EffectsSettings(const EffectsSettings& other)
    : IRefCountable(),
      PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_package(other.m_package),
      m_effects(CloneAll(other.m_effects)),
      m_statistics(other.m_statistics),
      m_waitApply(other.m_waitApply)
{
}

EffectsSettings& EffectsSettings::operator=(const EffectsSettings& other)
{
    if (this == &other)
        return *this;
    // Clones first, so that a throwing clone leaves this list as it was.
    EffectList effects = CloneAll(other.m_effects);
    m_package = other.m_package;
    m_effects.swap(effects);
    m_statistics = other.m_statistics;
    m_waitApply = other.m_waitApply;
    return *this;
}

EffectsSettings::~EffectsSettings() = default;

EffectsSettings::EffectList EffectsSettings::CloneAll(const EffectList& effects)
{
    EffectList clones;
    clones.reserve(effects.size());
    for (const auto& effect : effects)
        clones.push_back(effect ? effect->Clone() : nullptr);
    return clones;
}

bool EffectsSettings::operator==(const EffectsSettings& other) const
{
    if (m_package.GetPackageName() != other.m_package.GetPackageName())
        return false;
    if (m_package.GetPresetName() != other.m_package.GetPresetName())
        return false;
    if (m_package.GetPackageIndex() != other.m_package.GetPackageIndex())
        return false;
    if (m_effects.size() != other.m_effects.size())
        return false;
    for (size_t i = 0; i < m_effects.size(); ++i) {
        if (*m_effects[i] != *other.m_effects[i])
            return false;
    }
    return true;
}

EffectsSettings::ConstEffectList EffectsSettings::EffectsConst() const
{
    return ConstEffectList(m_effects.begin(), m_effects.end());
}

void EffectsSettings::SetEffectsConst(const ConstEffectList& effects)
{
    EffectList clones;
    clones.reserve(effects.size());
    for (const auto& effect : effects)
        clones.push_back(effect ? effect->Clone() : nullptr);
    m_effects.swap(clones);
}

bool EffectsSettings::IsReset() const
{
    if (m_package.GetPackageName() == IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET)
        return true;
    if (m_effects.size() != 1)
        return false;
    const IEffectSettings& effect = *m_effects.front();
    const std::string& classId = effect.GetClassId();
    if (classId == Proc::SettingsEffectEmpty::CLASS_ID)
        return true;
    if (classId == SettingsEffectMaskBlender::CLASS_ID) {
        if (effect.IsEmpty())
            return true;
        return dynamic_cast<const SettingsEffectMaskBlender&>(effect.GetEffectSettings()).GetBlendingStrength() == 255;
    }
    return false;
}

bool EffectsSettings::IsResetAll() const
{
    return m_package.GetCurrentToolID() == IToolsId::NONE && IsReset();
}

void EffectsSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(EffectsSettingsPackage::TAG, m_package);
    EffectSettings::Serialize(serializer, IEffectSettings::EFFECTS, m_effects);
}

void EffectsSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    serializer->Get(EffectsSettingsPackage::TAG, m_package);
    EffectSettings::Deserialize(serializer, IEffectSettings::EFFECTS, m_effects);
}

void EffectsSettings::CollectStatisticParams(std::map<std::string, std::string>& out, std::string& name,
                                             const std::string& prefix) const
{
    const std::vector<std::string>& filtered = m_statistics.GetFilteredEffects();
    std::string keys;
    for (const boost::intrusive_ptr<IEffectSettings>& effect : m_effects) {
        if (!effect)
            continue;
        const std::string& classId = effect->GetClassId();
        if (std::find(filtered.begin(), filtered.end(), classId) != filtered.end())
            continue;
        std::string key = JoinStatisticName(classId, prefix);
        if (!keys.empty())
            keys += ',';
        keys += key;
        MakeStatisticParametersFromSettings(key, *effect, out);
    }
    if (!keys.empty())
        out.emplace("EFFECTS", keys);

    std::map<std::string, std::string> settings;
    MakeStatisticParameters(name, m_statistics.GetSettings(), settings);
    for (auto& [key, value] : settings)
        out[key] = std::move(value);
}

} // namespace Orvane::PhotoCore
