#pragma once

#include "SettingsGlimmoraExport.h"

#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the colourisation of old photos: the neural part only. Its
/// model runs on the second runtime implementation by default.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepColorizer : public BaseSettingsNeural
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_COLORIZER"};

    SettingsEffectDeepColorizer();
    /// Copies the neural part of the argument.
    explicit SettingsEffectDeepColorizer(const BaseSettingsNeural& other);
    SettingsEffectDeepColorizer(const SettingsEffectDeepColorizer& other);
    ~SettingsEffectDeepColorizer() override;
    SettingsEffectDeepColorizer& operator=(const SettingsEffectDeepColorizer& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;
};

} // namespace Orvane::Proc
