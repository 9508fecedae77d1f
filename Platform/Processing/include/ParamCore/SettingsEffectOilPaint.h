#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Paints a frame in oil: each pixel takes the most frequent colour of its
/// neighbourhood.
class PROCFRAMEWORK_EXPORT SettingsEffectOilPaint : public SettingsImpl<SettingsEffectOilPaint>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_OIL_PAINT"};

    /// Radius 3.
    SettingsEffectOilPaint();
    explicit SettingsEffectOilPaint(int32_t radius);
    SettingsEffectOilPaint(const SettingsEffectOilPaint&);
    SettingsEffectOilPaint& operator=(const SettingsEffectOilPaint&);
    ~SettingsEffectOilPaint() override;

    /// A radius below 1 paints nothing.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectOilPaint& other) const;

    /// The neighbourhood's radius in pixels.
    int32_t GetRadius() const { return m_radius; }
    void SetRadius(int32_t radius) { m_radius = radius; }

private:
    int32_t m_radius = 3;
};

} // namespace Orvane::Proc
