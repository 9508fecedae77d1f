#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the emboss: the light's offset in pixels along X and Y, and
/// whether the relief keeps the frame's colours or turns grey.
class PROCFRAMEWORK_EXPORT SettingsEffectEmboss : public SettingsImpl<SettingsEffectEmboss>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_EMBOSS"};

    SettingsEffectEmboss();
    SettingsEffectEmboss(const SettingsEffectEmboss&);
    SettingsEffectEmboss& operator=(const SettingsEffectEmboss&);
    ~SettingsEffectEmboss() override;

    /// Every value equal.
    bool operator==(const SettingsEffectEmboss& other) const;

    int GetX() const { return m_x; }
    void SetX(int value) { m_x = value; }
    int GetY() const { return m_y; }
    void SetY(int value) { m_y = value; }
    bool GetColored() const { return m_colored; }
    void SetColored(bool value) { m_colored = value; }

private:
    int m_x = 1;
    int m_y = 1;
    bool m_colored = false;
};

} // namespace Orvane::Proc
