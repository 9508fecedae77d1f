#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the restoration of old photos: the neural part only.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepRestorer
    : public SettingsImpl<SettingsEffectDeepRestorer, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_RESTORER"};

    SettingsEffectDeepRestorer();
    /// Copies the neural part of the argument.
    explicit SettingsEffectDeepRestorer(const BaseSettingsNeural& other);
    SettingsEffectDeepRestorer(const SettingsEffectDeepRestorer& other);
    ~SettingsEffectDeepRestorer() override;
    SettingsEffectDeepRestorer& operator=(const SettingsEffectDeepRestorer& other);
};

} // namespace Orvane::Proc
