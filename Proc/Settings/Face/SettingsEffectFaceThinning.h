#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"

namespace Orvane::Proc {

/// Thins a face along its outline.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFaceThinning : public SettingsImpl<SettingsEffectFaceThinning>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FACE_THINNING"};

    /// Strength 0.
    SettingsEffectFaceThinning(const Face::Outline& outline = Face::Outline());
    SettingsEffectFaceThinning(const SettingsEffectFaceThinning& other);
    SettingsEffectFaceThinning& operator=(const SettingsEffectFaceThinning& other);
    ~SettingsEffectFaceThinning() override;

    /// The strength lies within 1e-5 of 0.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectFaceThinning& other) const;

    const Face::Outline& GetFaceOutline() const { return m_outline; }
    void SetFaceContour(const Face::Outline& outline) { m_outline = outline; }
    /// 0 leaves the face unchanged.
    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    Face::Outline m_outline;
    double m_strength = 0.0;
};

} // namespace Orvane::Proc
