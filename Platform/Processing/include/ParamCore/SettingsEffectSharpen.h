#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the sharpening: the strength of the unsharp mask, 0 for none.
class PROCFRAMEWORK_EXPORT SettingsEffectSharpen : public SettingsImpl<SettingsEffectSharpen>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SHARPEN"};

    SettingsEffectSharpen();
    SettingsEffectSharpen(const SettingsEffectSharpen&);
    SettingsEffectSharpen& operator=(const SettingsEffectSharpen&);
    ~SettingsEffectSharpen() override;

    /// The values within 1e-5.
    bool operator==(const SettingsEffectSharpen& other) const;

    double GetLevel() const { return m_level; }
    void SetLevel(double value) { m_level = value; }

private:
    double m_level = 0.5;
};

} // namespace Orvane::Proc
