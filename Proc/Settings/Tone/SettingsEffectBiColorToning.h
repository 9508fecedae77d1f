#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Two-colour toning: the dark tones take the first colour and the light
/// tones the second. The effect always runs, and only operator== looks at
/// the colours: IsEqualTo keeps the base answer.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBiColorToning : public SettingsImpl<SettingsEffectBiColorToning>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BI_COLOR_TONING"};

    SettingsEffectBiColorToning();
    SettingsEffectBiColorToning(const SettingsEffectBiColorToning& other);
    ~SettingsEffectBiColorToning() override;
    SettingsEffectBiColorToning& operator=(const SettingsEffectBiColorToning& other);

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }

    bool operator==(const SettingsEffectBiColorToning& other) const;

    const Color& GetColorFirst() const { return m_colorFirst; }
    void SetColorFirst(const Color& colorFirst) { m_colorFirst = colorFirst; }
    const Color& GetColorSecond() const { return m_colorSecond; }
    void SetColorSecond(const Color& colorSecond) { m_colorSecond = colorSecond; }

private:
    Color m_colorFirst = Color::Black();
    Color m_colorSecond = Color::White();
};

} // namespace Orvane::Proc
