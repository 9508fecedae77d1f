#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the neural super-resolution: the neural part only.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepSuperResolutor
    : public SettingsImpl<SettingsEffectDeepSuperResolutor, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_SUPER_RESOLUTOR"};

    SettingsEffectDeepSuperResolutor();
    /// Copies the neural part of the argument.
    explicit SettingsEffectDeepSuperResolutor(const BaseSettingsNeural& other);
    SettingsEffectDeepSuperResolutor(const SettingsEffectDeepSuperResolutor& other);
    ~SettingsEffectDeepSuperResolutor() override;
    SettingsEffectDeepSuperResolutor& operator=(const SettingsEffectDeepSuperResolutor& other);
};

} // namespace Orvane::Proc
