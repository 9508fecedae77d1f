#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the matting effect: none, so any two are equal.
class SETTINGSGLIMMORA_EXPORT SettingsEffectMatting : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_MATTING"};

    SettingsEffectMatting();
    SettingsEffectMatting(const SettingsEffectMatting& other);
    ~SettingsEffectMatting() override;
    SettingsEffectMatting& operator=(const SettingsEffectMatting& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    /// True for any matting settings; another class raises std::bad_cast.
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsEffectMatting& other) const;
    bool operator!=(const SettingsEffectMatting& other) const;
};

} // namespace Orvane::Proc
