#pragma once

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the alpha inserter, a two-input effect that makes its second
/// frame (one 8-bit plane) the alpha channel of the first. It has no values of
/// its own.
class PROCFRAMEWORK_EXPORT SettingsEffectAlphaInserter : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_ALPHA_INSERTER"};

    SettingsEffectAlphaInserter();
    SettingsEffectAlphaInserter(const SettingsEffectAlphaInserter&);
    SettingsEffectAlphaInserter& operator=(const SettingsEffectAlphaInserter&);
    ~SettingsEffectAlphaInserter() override;

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;

    bool operator==(const SettingsEffectAlphaInserter& other) const;
    bool operator!=(const SettingsEffectAlphaInserter& other) const { return !(*this == other); }
};

} // namespace Orvane::Proc
