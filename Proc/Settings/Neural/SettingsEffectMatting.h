#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the matting effect: none, so any two are equal.
class SETTINGSGLIMMORA_EXPORT SettingsEffectMatting : public SettingsImpl<SettingsEffectMatting>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_MATTING"};

    SettingsEffectMatting();
    SettingsEffectMatting(const SettingsEffectMatting& other);
    ~SettingsEffectMatting() override;
    SettingsEffectMatting& operator=(const SettingsEffectMatting& other);

    /// True for any two matting settings.
    bool operator==(const SettingsEffectMatting& other) const;
};

} // namespace Orvane::Proc
