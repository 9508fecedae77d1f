#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"

namespace Orvane::Proc {

/// Enlarges both eyes of a face.
class SETTINGSGLIMMORA_EXPORT SettingsEffectEyeExtending : public SettingsImpl<SettingsEffectEyeExtending>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_EYE_EXTENDING"};

    /// Strength 0.
    SettingsEffectEyeExtending(const Face::Eyes& eyes = Face::Eyes());
    SettingsEffectEyeExtending(const SettingsEffectEyeExtending& other);
    SettingsEffectEyeExtending& operator=(const SettingsEffectEyeExtending& other);
    ~SettingsEffectEyeExtending() override;

    /// Either eye contour is empty; the strength does not count.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectEyeExtending& other) const;

    const Face::Eyes& GetEyes() const { return m_eyes; }
    /// Replaces both eyes, pupils included.
    void SetEyes(const Face::Eyes& eyes) { m_eyes = eyes; }
    /// 0 leaves the eyes unchanged, 1 applies the effect fully.
    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    Face::Eyes m_eyes;
    double m_strength = 0.0;
};

} // namespace Orvane::Proc
