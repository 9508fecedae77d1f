#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Replaces the chroma of the pixels near a base colour by the chroma of a
/// replacement colour. The threshold defaults run the other way round from
/// their names (MaxThreshold 0, MinThreshold 1); the effect relies on it.
class SETTINGSGLIMMORA_EXPORT SettingsEffectReplaceChroma : public SettingsImpl<SettingsEffectReplaceChroma>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_REPLACE_CHROMA"};

    SettingsEffectReplaceChroma();
    SettingsEffectReplaceChroma(Color replaceColor, Color baseColor);
    SettingsEffectReplaceChroma(const SettingsEffectReplaceChroma& other);
    ~SettingsEffectReplaceChroma() override;
    SettingsEffectReplaceChroma& operator=(const SettingsEffectReplaceChroma& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectReplaceChroma& other) const;

    const Color& GetReplaceColor() const { return m_replaceColor; }
    void SetReplaceColor(const Color& replaceColor) { m_replaceColor = replaceColor; }
    const Color& GetBaseColor() const { return m_baseColor; }
    void SetBaseColor(const Color& baseColor) { m_baseColor = baseColor; }
    uint8_t GetStrength() const { return m_strength; }
    void SetStrength(uint8_t strength) { m_strength = strength; }
    uint8_t GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(uint8_t maxValue) { m_maxValue = maxValue; }
    uint8_t GetMinValue() const { return m_minValue; }
    void SetMinValue(uint8_t minValue) { m_minValue = minValue; }
    double GetMaxThreshold() const { return m_maxThreshold; }
    void SetMaxThreshold(double maxThreshold) { m_maxThreshold = maxThreshold; }
    double GetMinThreshold() const { return m_minThreshold; }
    void SetMinThreshold(double minThreshold) { m_minThreshold = minThreshold; }
    bool GetUseBaseColor() const { return m_useBaseColor; }
    void SetUseBaseColor(bool useBaseColor) { m_useBaseColor = useBaseColor; }
    bool GetKeepLuma() const { return m_keepLuma; }
    void SetKeepLuma(bool keepLuma) { m_keepLuma = keepLuma; }
    bool GetCorrectLuma() const { return m_correctLuma; }
    void SetCorrectLuma(bool correctLuma) { m_correctLuma = correctLuma; }
    int32_t GetBasePointX() const { return m_basePointX; }
    void SetBasePointX(int32_t basePointX) { m_basePointX = basePointX; }
    int32_t GetBasePointY() const { return m_basePointY; }
    void SetBasePointY(int32_t basePointY) { m_basePointY = basePointY; }

private:
    Color m_replaceColor;
    Color m_baseColor;
    uint8_t m_strength = 255;
    uint8_t m_maxValue = 255;
    uint8_t m_minValue = 0;
    double m_maxThreshold = 0.0;
    double m_minThreshold = 1.0;
    bool m_useBaseColor = true;
    bool m_keepLuma = true;
    bool m_correctLuma = false;
    int32_t m_basePointX = 0;
    int32_t m_basePointY = 0;
};

} // namespace Orvane::Proc
