#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Two-level picture: pixels below the luma threshold (0 to 1) take the
/// black colour, the others the white one.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlackWhite : public SettingsImpl<SettingsEffectBlackWhite>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BLACK_WHITE"};

    SettingsEffectBlackWhite();
    SettingsEffectBlackWhite(const SettingsEffectBlackWhite& other);
    ~SettingsEffectBlackWhite() override;
    SettingsEffectBlackWhite& operator=(const SettingsEffectBlackWhite& other);

    bool operator==(const SettingsEffectBlackWhite& other) const;

    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    const Color& GetBlack() const { return m_black; }
    void SetBlack(const Color& black) { m_black = black; }
    const Color& GetWhite() const { return m_white; }
    void SetWhite(const Color& white) { m_white = white; }

private:
    double m_threshold = 0.5;
    Color m_black = Color::Black();
    Color m_white = Color::White();
};

} // namespace Orvane::Proc
