#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the colourisation of old photos: the neural part only. Its
/// model runs on the second runtime implementation by default.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepColorizer
    : public SettingsImpl<SettingsEffectDeepColorizer, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_COLORIZER"};

    SettingsEffectDeepColorizer();
    /// Copies the neural part of the argument.
    explicit SettingsEffectDeepColorizer(const BaseSettingsNeural& other);
    SettingsEffectDeepColorizer(const SettingsEffectDeepColorizer& other);
    ~SettingsEffectDeepColorizer() override;
    SettingsEffectDeepColorizer& operator=(const SettingsEffectDeepColorizer& other);
};

} // namespace Orvane::Proc
