#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Luma balance: shadows, highlights and exposure shifts, and an automatic
/// contrast stretch.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBalanceLuma : public SettingsImpl<SettingsEffectBalanceLuma>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BALANCE_LUMA"};

    SettingsEffectBalanceLuma();
    SettingsEffectBalanceLuma(int32_t shadows, int32_t highlights, int32_t exposure, bool autoContrast);
    SettingsEffectBalanceLuma(const SettingsEffectBalanceLuma& other);
    ~SettingsEffectBalanceLuma() override;
    SettingsEffectBalanceLuma& operator=(const SettingsEffectBalanceLuma& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectBalanceLuma& other) const;

    int32_t GetShadows() const { return m_shadows; }
    void SetShadows(int32_t shadows) { m_shadows = shadows; }
    int32_t GetHighlights() const { return m_highlights; }
    void SetHighlights(int32_t highlights) { m_highlights = highlights; }
    int32_t GetExposure() const { return m_exposure; }
    void SetExposure(int32_t exposure) { m_exposure = exposure; }
    bool GetAutoContrast() const { return m_autoContrast; }
    void SetAutoContrast(bool autoContrast) { m_autoContrast = autoContrast; }

private:
    int32_t m_shadows = 0;
    int32_t m_highlights = 0;
    int32_t m_exposure = 0;
    bool m_autoContrast = false;
};

} // namespace Orvane::Proc
