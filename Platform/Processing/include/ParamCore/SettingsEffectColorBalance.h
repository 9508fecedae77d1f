#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the colour balance, all in percent of their full effect
/// (-100 to 100 is the useful range; nothing is clamped):
/// - brightness adds that many levels;
/// - contrast scales the levels' distance from mid-grey by 1 + contrast / 100;
/// - gamma raises the levels (as fractions of full scale) to 2^(-gamma / 100):
///   positive brightens the shadows, negative darkens them;
/// - the gammas of red, green and blue add to it per component, scaled by the
///   gamma weight in percent (0 counts as 100);
/// - saturation scales the chroma by 1 + saturation / 100;
/// - hue turns the chroma by hue * 1.8 degrees.
/// Empty when every value is 0.
class PROCFRAMEWORK_EXPORT SettingsEffectColorBalance : public SettingsImpl<SettingsEffectColorBalance>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_COLOR_BALANCE"};

    SettingsEffectColorBalance();
    explicit SettingsEffectColorBalance(int brightness, int contrast = 0, int saturation = 0, int hue = 0,
                                        int gamma = 0);
    SettingsEffectColorBalance(const SettingsEffectColorBalance&);
    SettingsEffectColorBalance& operator=(const SettingsEffectColorBalance&);
    ~SettingsEffectColorBalance() override;

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectColorBalance& other) const;

    int GetBrightness() const { return m_brightness; }
    void SetBrightness(int value) { m_brightness = value; }
    int GetContrast() const { return m_contrast; }
    void SetContrast(int value) { m_contrast = value; }
    int GetSaturation() const { return m_saturation; }
    void SetSaturation(int value) { m_saturation = value; }
    int GetHue() const { return m_hue; }
    void SetHue(int value) { m_hue = value; }
    int GetGamma() const { return m_gamma; }
    void SetGamma(int value) { m_gamma = value; }
    int GetGammaRed() const { return m_gammaRed; }
    void SetGammaRed(int value) { m_gammaRed = value; }
    int GetGammaGreen() const { return m_gammaGreen; }
    void SetGammaGreen(int value) { m_gammaGreen = value; }
    int GetGammaBlue() const { return m_gammaBlue; }
    void SetGammaBlue(int value) { m_gammaBlue = value; }
    int GetGammaWeight() const { return m_gammaWeight; }
    void SetGammaWeight(int value) { m_gammaWeight = value; }

private:
    int m_brightness = 0;
    int m_contrast = 0;
    int m_saturation = 0;
    int m_hue = 0;
    int m_gamma = 0;
    int m_gammaRed = 0;
    int m_gammaGreen = 0;
    int m_gammaBlue = 0;
    int m_gammaWeight = 0;
};

} // namespace Orvane::Proc
