#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the background removal: the cleaning of the cut-out mask
/// and the placing of the foreground on a new background.
class SETTINGSGLIMMORA_EXPORT SettingsEffectRemoveBackground : public SettingsImpl<SettingsEffectRemoveBackground>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_REMOVE_BACKGROUND"};

    SettingsEffectRemoveBackground();
    SettingsEffectRemoveBackground(const SettingsEffectRemoveBackground& other);
    ~SettingsEffectRemoveBackground() override;
    SettingsEffectRemoveBackground& operator=(const SettingsEffectRemoveBackground& other);

    /// The integers exactly, then the position and scale within 1e-5.
    bool operator==(const SettingsEffectRemoveBackground& other) const;

    /// Smoothing passes over the mask; 0 skips them.
    int GetSmooth() const { return m_smooth; }
    void SetSmooth(int smooth) { m_smooth = smooth; }
    /// Morphological correction: the sign selects the operation, the magnitude
    /// the iterations; 0 skips it.
    int GetMorph() const { return m_morph; }
    void SetMorph(int morph) { m_morph = morph; }
    /// Strength in percent of the blending with the new background; 0 leaves
    /// out the placing and blending.
    int GetAdaptValue() const { return m_adaptValue; }
    void SetAdaptValue(int value) { m_adaptValue = value; }
    /// Centre of the foreground as fractions of the background's size.
    double GetPositionX() const { return m_positionX; }
    void SetPositionX(double x) { m_positionX = x; }
    double GetPositionY() const { return m_positionY; }
    void SetPositionY(double y) { m_positionY = y; }
    /// Scale of the foreground relative to the background.
    double GetScaleX() const { return m_scaleX; }
    void SetScaleX(double scale) { m_scaleX = scale; }
    double GetScaleY() const { return m_scaleY; }
    void SetScaleY(double scale) { m_scaleY = scale; }

private:
    int m_smooth = 0;
    int m_morph = 0;
    int m_adaptValue = 0;
    double m_positionX = 0.5;
    double m_positionY = 0.5;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};

} // namespace Orvane::Proc
