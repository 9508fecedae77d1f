#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

#include <vector>

namespace Orvane::Proc {

/// Parameters of the automatic adjustment. The six values are the effect's
/// results, written after its models have run; they take no part in the
/// comparison, so settings carrying results still equal the configured ones.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepAdjuster
    : public SettingsImpl<SettingsEffectDeepAdjuster, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_ADJUSTER"};

    SettingsEffectDeepAdjuster();
    /// Copies the neural part of the argument; the results start at 0.
    explicit SettingsEffectDeepAdjuster(const BaseSettingsNeural& neural);
    SettingsEffectDeepAdjuster(const SettingsEffectDeepAdjuster& other);
    ~SettingsEffectDeepAdjuster() override;
    SettingsEffectDeepAdjuster& operator=(const SettingsEffectDeepAdjuster& other);

    /// The neural part only.
    bool operator==(const SettingsEffectDeepAdjuster& other) const;

    /// Brightness, Contrast, Vibrance, Exposure, Shadows, Highlights.
    std::vector<int> GetFullResults() const;

    int GetBrightness() const { return m_brightness; }
    void SetBrightness(int value) { m_brightness = value; }
    int GetContrast() const { return m_contrast; }
    void SetContrast(int value) { m_contrast = value; }
    int GetVibrance() const { return m_vibrance; }
    void SetVibrance(int value) { m_vibrance = value; }
    int GetExposure() const { return m_exposure; }
    void SetExposure(int value) { m_exposure = value; }
    int GetShadows() const { return m_shadows; }
    void SetShadows(int value) { m_shadows = value; }
    int GetHighlights() const { return m_highlights; }
    void SetHighlights(int value) { m_highlights = value; }

private:
    int m_brightness = 0;
    int m_contrast = 0;
    int m_vibrance = 0;
    int m_exposure = 0;
    int m_shadows = 0;
    int m_highlights = 0;
};

} // namespace Orvane::Proc
