#pragma once

#include "ParamCore/SettingsImpl.h"

namespace Orvane::Proc {

/// Mirrors a frame horizontally, vertically or both.
class PROCFRAMEWORK_EXPORT SettingsEffectFlip : public SettingsImpl<SettingsEffectFlip>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FLIP"};

    SettingsEffectFlip();
    SettingsEffectFlip(bool horizontalFlip, bool verticalFlip);
    SettingsEffectFlip(const SettingsEffectFlip&);
    SettingsEffectFlip& operator=(const SettingsEffectFlip&);
    ~SettingsEffectFlip() override;

    /// Neither flip is set.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectFlip& other) const;

    bool GetHorizontalFlip() const { return m_horizontalFlip; }
    void SetHorizontalFlip(bool flip) { m_horizontalFlip = flip; }
    bool GetVerticalFlip() const { return m_verticalFlip; }
    void SetVerticalFlip(bool flip) { m_verticalFlip = flip; }

private:
    bool m_horizontalFlip = false;
    bool m_verticalFlip = false;
};

} // namespace Orvane::Proc
