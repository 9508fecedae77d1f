#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the filling of a masked region from its surroundings.
class SETTINGSGLIMMORA_EXPORT SettingsEffectInpaint : public SettingsImpl<SettingsEffectInpaint>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_INPAINT"};

    SettingsEffectInpaint();
    SettingsEffectInpaint(const SettingsEffectInpaint& other);
    ~SettingsEffectInpaint() override;
    SettingsEffectInpaint& operator=(const SettingsEffectInpaint& other);

    /// The lookup sizes differ by strictly less than 1e-5 (a difference of
    /// exactly 1e-5 is unequal), and the patch sizes are equal.
    bool operator==(const SettingsEffectInpaint& other) const;

    /// Extent of the neighbourhood searched for filling material.
    double GetLookupSize() const { return m_lookupSize; }
    void SetLookupSize(double size) { m_lookupSize = size; }
    int GetPatchSize() const { return m_patchSize; }
    void SetPatchSize(int size) { m_patchSize = size; }

private:
    double m_lookupSize = 0.0;
    int m_patchSize = 11;
};

} // namespace Orvane::Proc
