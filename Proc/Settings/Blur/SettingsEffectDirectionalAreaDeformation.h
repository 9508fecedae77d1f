#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Pushes an area of the given size from one point towards another. IsEqualTo
/// keeps the base answer; only operator== looks at the fields.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDirectionalAreaDeformation
    : public SettingsImpl<SettingsEffectDirectionalAreaDeformation>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DIRECTIONAL_AREA_DEFORMATION"};

    explicit SettingsEffectDirectionalAreaDeformation(double strength = 0.0);
    SettingsEffectDirectionalAreaDeformation(const SettingsEffectDirectionalAreaDeformation& other);
    ~SettingsEffectDirectionalAreaDeformation() override;
    SettingsEffectDirectionalAreaDeformation& operator=(const SettingsEffectDirectionalAreaDeformation& other);

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectDirectionalAreaDeformation& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    int32_t GetFromX() const { return m_fromX; }
    void SetFromX(int32_t fromX) { m_fromX = fromX; }
    int32_t GetFromY() const { return m_fromY; }
    void SetFromY(int32_t fromY) { m_fromY = fromY; }
    int32_t GetToX() const { return m_toX; }
    void SetToX(int32_t toX) { m_toX = toX; }
    int32_t GetToY() const { return m_toY; }
    void SetToY(int32_t toY) { m_toY = toY; }
    int32_t GetSize() const { return m_size; }
    void SetSize(int32_t size) { m_size = size; }

private:
    double m_strength = 0.0;
    int32_t m_fromX = 0;
    int32_t m_fromY = 0;
    int32_t m_toX = 0;
    int32_t m_toY = 0;
    int32_t m_size = 0;
};

} // namespace Orvane::Proc
