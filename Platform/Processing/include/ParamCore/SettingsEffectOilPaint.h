#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Paints the frame in strokes: each pixel takes the most frequent
/// brightness around it.
class PROCFRAMEWORK_EXPORT SettingsEffectOilPaint : public SettingsImpl<SettingsEffectOilPaint>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_OIL_PAINT"};

    SettingsEffectOilPaint();
    SettingsEffectOilPaint(const SettingsEffectOilPaint&);
    SettingsEffectOilPaint& operator=(const SettingsEffectOilPaint&);
    ~SettingsEffectOilPaint() override;

    bool operator==(const SettingsEffectOilPaint& other) const;

    /// The neighbourhood, in pixels.
    int GetRadius() const { return m_radius; }
    void SetRadius(int value) { m_radius = value; }

private:
    int m_radius = 3;
};

} // namespace Orvane::Proc
