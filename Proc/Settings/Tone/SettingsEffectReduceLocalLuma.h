#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Reduces the luma inside a rectangle of the frame by a strength factor.
class SETTINGSGLIMMORA_EXPORT SettingsEffectReduceLocalLuma : public SettingsImpl<SettingsEffectReduceLocalLuma>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_REDUCE_LOCAL_LUMA"};

    explicit SettingsEffectReduceLocalLuma(int32_t x = 0, int32_t y = 0, int32_t width = 0, int32_t height = 0,
                                           double strength = 1.0);
    SettingsEffectReduceLocalLuma(const SettingsEffectReduceLocalLuma& other);
    ~SettingsEffectReduceLocalLuma() override;
    SettingsEffectReduceLocalLuma& operator=(const SettingsEffectReduceLocalLuma& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectReduceLocalLuma& other) const;

    int32_t GetX() const { return m_x; }
    void SetX(int32_t x) { m_x = x; }
    int32_t GetY() const { return m_y; }
    void SetY(int32_t y) { m_y = y; }
    int32_t GetWidth() const { return m_width; }
    void SetWidth(int32_t width) { m_width = width; }
    int32_t GetHeight() const { return m_height; }
    void SetHeight(int32_t height) { m_height = height; }
    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    double m_strength = 1.0;
};

} // namespace Orvane::Proc
