#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the colour filter: the frame seen through one of the
/// framework's tinted glasses, chosen by its number in the framework's table.
/// The number is stored as it is given; 0 is the default.
class PROCFRAMEWORK_EXPORT SettingsEffectColorFilter : public SettingsImpl<SettingsEffectColorFilter>
{
public:
    inline static const std::string CLASS_ID{"$$EffectColorFilter$$"};

    /// A tint of the framework's table, by number; the table is the
    /// framework's own, so only the default is named.
    enum Preset : int32_t
    {
        PRESET_NONE = 0,
    };

    SettingsEffectColorFilter();
    explicit SettingsEffectColorFilter(Preset preset);
    SettingsEffectColorFilter(const SettingsEffectColorFilter&);
    SettingsEffectColorFilter& operator=(const SettingsEffectColorFilter&);
    ~SettingsEffectColorFilter() override;

    bool operator==(const SettingsEffectColorFilter& other) const;

    Preset GetPreset() const { return m_preset; }
    void SetPreset(Preset preset) { m_preset = preset; }

private:
    Preset m_preset = PRESET_NONE;
};

} // namespace Orvane::Proc
