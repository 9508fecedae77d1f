#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// White balance towards a picked colour: the colour is what should have
/// been neutral grey, so a colour that already is grey changes nothing (its
/// opacity plays no part).
class SETTINGSGLIMMORA_EXPORT SettingsEffectWhiteBalance : public SettingsImpl<SettingsEffectWhiteBalance>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_WHITE_BALANCE_PHOTO"};

    SettingsEffectWhiteBalance();
    explicit SettingsEffectWhiteBalance(const Proc::Color& color);
    SettingsEffectWhiteBalance(const SettingsEffectWhiteBalance& other);
    ~SettingsEffectWhiteBalance() override;
    SettingsEffectWhiteBalance& operator=(const SettingsEffectWhiteBalance& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectWhiteBalance& other) const;

    const Proc::Color& GetColor() const { return m_color; }
    void SetColor(const Proc::Color& color) { m_color = color; }

private:
    Proc::Color m_color = Color::Black();
};

} // namespace Orvane::Proc
