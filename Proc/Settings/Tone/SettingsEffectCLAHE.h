#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Contrast-limited adaptive histogram equalisation; a clip limit of zero
/// leaves the frame as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCLAHE : public SettingsImpl<SettingsEffectCLAHE>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CLAHE"};

    SettingsEffectCLAHE();
    explicit SettingsEffectCLAHE(double clipLimit);
    SettingsEffectCLAHE(const SettingsEffectCLAHE& other);
    ~SettingsEffectCLAHE() override;
    SettingsEffectCLAHE& operator=(const SettingsEffectCLAHE& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectCLAHE& other) const;

    double GetClipLimit() const { return m_clipLimit; }
    void SetClipLimit(double clipLimit) { m_clipLimit = clipLimit; }

private:
    double m_clipLimit = 0.0;
};

} // namespace Orvane::Proc
