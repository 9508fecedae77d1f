#pragma once

#include "ParamCore/SettingsImpl.h"

namespace Orvane::Proc {

/// Turns a frame by whole quarter turns. The angle is kept in degrees within
/// one full turn: 0, 90, 180 or 270, clockwise.
class PROCFRAMEWORK_EXPORT SettingsEffectTranspose : public SettingsImpl<SettingsEffectTranspose>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_TRANSPOSE"};

    SettingsEffectTranspose();
    /// The angle is rounded down to a quarter turn and brought within one turn.
    explicit SettingsEffectTranspose(int angle);
    SettingsEffectTranspose(const SettingsEffectTranspose&);
    SettingsEffectTranspose& operator=(const SettingsEffectTranspose&);
    ~SettingsEffectTranspose() override;

    /// No turn.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectTranspose& other) const;

    /// Clockwise, in whole degrees: 0, 90, 180 or 270.
    int GetAngle() const { return m_angle; }
    /// As the constructor does.
    void SetAngle(int angle);
    /// Clockwise quarter turns, 0 to 3.
    int GetRotation() const { return m_angle / 90; }
    /// A quarter turn clockwise.
    void AddAngle90();
    /// A quarter turn counter-clockwise.
    void SubAngle90();

private:
    int m_angle = 0;
};

} // namespace Orvane::Proc
