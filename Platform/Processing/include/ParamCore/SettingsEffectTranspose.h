#pragma once

#include "ParamCore/SettingsImpl.h"

namespace Orvane::Proc {

/// Turns a frame by whole quarter turns, clockwise. The angle is kept as given
/// in whole degrees, brought within one turn; the turn is the angle rounded
/// down to a quarter turn. Callers that add turns together (the editor's
/// additive transpose) read the given angle, so it is not rounded here.
class PROCFRAMEWORK_EXPORT SettingsEffectTranspose : public SettingsImpl<SettingsEffectTranspose>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_TRANSPOSE"};

    SettingsEffectTranspose();
    /// The angle is brought within one turn, 0 to 359.
    explicit SettingsEffectTranspose(int angle);
    SettingsEffectTranspose(const SettingsEffectTranspose&);
    SettingsEffectTranspose& operator=(const SettingsEffectTranspose&);
    ~SettingsEffectTranspose() override;

    /// No turn.
    bool IsEmpty() const override;

    /// Equal when they turn a frame alike.
    bool operator==(const SettingsEffectTranspose& other) const;

    /// Clockwise, in whole degrees, 0 to 359.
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
