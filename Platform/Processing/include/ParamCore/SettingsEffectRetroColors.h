#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Gives the frame the colours of an old photographic process.
class PROCFRAMEWORK_EXPORT SettingsEffectRetroColors : public SettingsImpl<SettingsEffectRetroColors>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_RETRO_COLORS"};

    enum Types : int32_t
    {
        TYPE_FADED = 0,
        TYPE_CROSS_PROCESS = 1,
        TYPE_CYANOTYPE = 2,
        TYPE_TECHNICOLOR = 3,
    };

    SettingsEffectRetroColors();
    SettingsEffectRetroColors(const SettingsEffectRetroColors&);
    SettingsEffectRetroColors& operator=(const SettingsEffectRetroColors&);
    ~SettingsEffectRetroColors() override;

    bool operator==(const SettingsEffectRetroColors& other) const;

    Types GetType() const { return m_type; }
    void SetType(Types value) { m_type = value; }

private:
    Types m_type = TYPE_FADED;
};

} // namespace Orvane::Proc
