#pragma once

#include "SettingsGlimmoraExport.h"

#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the neural super-resolution: the neural part only.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepSuperResolutor : public BaseSettingsNeural
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_SUPER_RESOLUTOR"};

    SettingsEffectDeepSuperResolutor();
    /// Copies the neural part of the argument.
    explicit SettingsEffectDeepSuperResolutor(const BaseSettingsNeural& other);
    SettingsEffectDeepSuperResolutor(const SettingsEffectDeepSuperResolutor& other);
    ~SettingsEffectDeepSuperResolutor() override;
    SettingsEffectDeepSuperResolutor& operator=(const SettingsEffectDeepSuperResolutor& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;
};

} // namespace Orvane::Proc
