#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"

namespace Orvane::Proc {

/// Frees the skin of one face from glare.
class SETTINGSGLIMMORA_EXPORT SettingsEffectAutoGlareRemove : public SettingsImpl<SettingsEffectAutoGlareRemove>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_AUTO_GLARE_REMOVE"};

    SettingsEffectAutoGlareRemove();
    explicit SettingsEffectAutoGlareRemove(const Face& face);
    SettingsEffectAutoGlareRemove(const SettingsEffectAutoGlareRemove& other);
    SettingsEffectAutoGlareRemove& operator=(const SettingsEffectAutoGlareRemove& other);
    ~SettingsEffectAutoGlareRemove() override;

    /// The face is not usable (one of its point lists is empty).
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectAutoGlareRemove& other) const;

    const Face& GetFace() const { return m_face; }
    void SetFace(const Face& face) { m_face = face; }

private:
    Face m_face;
};

} // namespace Orvane::Proc
