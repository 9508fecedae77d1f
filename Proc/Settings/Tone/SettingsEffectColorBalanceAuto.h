#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Automatic colour balance: white balance, light balance and an exposure
/// shift, each optional.
class SETTINGSGLIMMORA_EXPORT SettingsEffectColorBalanceAuto : public SettingsImpl<SettingsEffectColorBalanceAuto>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COLOR_BALANCE_AUTO"};

    SettingsEffectColorBalanceAuto();
    SettingsEffectColorBalanceAuto(const SettingsEffectColorBalanceAuto& other);
    ~SettingsEffectColorBalanceAuto() override;
    SettingsEffectColorBalanceAuto& operator=(const SettingsEffectColorBalanceAuto& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectColorBalanceAuto& other) const;

    bool GetWhiteBalance() const { return m_whiteBalance; }
    void SetWhiteBalance(bool whiteBalance) { m_whiteBalance = whiteBalance; }
    bool GetLightBalance() const { return m_lightBalance; }
    void SetLightBalance(bool lightBalance) { m_lightBalance = lightBalance; }
    int32_t GetExposure() const { return m_exposure; }
    void SetExposure(int32_t exposure) { m_exposure = exposure; }

private:
    bool m_whiteBalance = false;
    bool m_lightBalance = false;
    int32_t m_exposure = 0;
};

} // namespace Orvane::Proc
