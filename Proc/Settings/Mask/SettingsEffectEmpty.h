#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the effect that leaves the frame unchanged. It carries a text
/// along (the adjust tool stores a number in it); the text takes no part in
/// the comparison, so any two are equal.
class SETTINGSGLIMMORA_EXPORT SettingsEffectEmpty : public SettingsImpl<SettingsEffectEmpty>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_EMPTY"};

    SettingsEffectEmpty();
    explicit SettingsEffectEmpty(const std::string& value);
    SettingsEffectEmpty(const SettingsEffectEmpty& other);
    ~SettingsEffectEmpty() override;
    SettingsEffectEmpty& operator=(const SettingsEffectEmpty& other);

    /// Always empty.
    bool IsEmpty() const override;

    /// True for any two empty-effect settings.
    bool operator==(const SettingsEffectEmpty& other) const;

    std::string GetValue() const;
    void SetValue(const std::string& value);

private:
    std::string m_value;
};

} // namespace Orvane::Proc
