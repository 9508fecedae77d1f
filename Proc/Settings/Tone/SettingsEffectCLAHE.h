#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// Contrast-limited adaptive histogram equalisation; a clip limit of zero
/// leaves the frame as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCLAHE : public Settings
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CLAHE"};

    SettingsEffectCLAHE();
    explicit SettingsEffectCLAHE(double clipLimit);
    SettingsEffectCLAHE(const SettingsEffectCLAHE& other);
    ~SettingsEffectCLAHE() override;
    SettingsEffectCLAHE& operator=(const SettingsEffectCLAHE& other);

    const std::string& GetClassId() const override;
    Settings* Clone() const override;
    bool IsEqualTo(const Settings& other) const override;
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectCLAHE& other) const;
    bool operator!=(const SettingsEffectCLAHE& other) const;

    double GetClipLimit() const { return m_clipLimit; }
    void SetClipLimit(double clipLimit) { m_clipLimit = clipLimit; }

private:
    double m_clipLimit = 0.0;
};

} // namespace Orvane::Proc
