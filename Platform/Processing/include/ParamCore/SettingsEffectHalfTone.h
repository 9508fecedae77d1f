#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Redraws the frame as a screen of dots: dots of the dot colour on the
/// background colour, their size following the brightness beneath.
class PROCFRAMEWORK_EXPORT SettingsEffectHalfTone : public SettingsImpl<SettingsEffectHalfTone>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_HALF_TONE"};

    SettingsEffectHalfTone();
    SettingsEffectHalfTone(const SettingsEffectHalfTone&);
    SettingsEffectHalfTone& operator=(const SettingsEffectHalfTone&);
    ~SettingsEffectHalfTone() override;

    /// Every field equal, the floating-point ones within 1e-5.
    bool operator==(const SettingsEffectHalfTone& other) const;

    const Color& GetBackGroundColor() const { return m_backGroundColor; }
    void SetBackGroundColor(const Color& value) { m_backGroundColor = value; }
    const Color& GetDotColor() const { return m_dotColor; }
    void SetDotColor(const Color& value) { m_dotColor = value; }
    /// How strongly the dots take the frame's colours, 0 (the dot colour) to 1.
    double GetColourSize() const { return m_colourSize; }
    void SetColourSize(double value) { m_colourSize = value; }
    /// The cell of one dot, in pixels.
    double GetDotSize() const { return m_dotSize; }
    void SetDotSize(double value) { m_dotSize = value; }
    /// Brightness below which a cell gets a dot, 0 to 1.
    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double value) { m_threshold = value; }
    /// The screen's angle, in degrees.
    int GetAngle() const { return m_angle; }
    void SetAngle(int value) { m_angle = value; }

private:
    Color m_backGroundColor = Color::White();
    Color m_dotColor = Color::Black();
    double m_colourSize = 1.0;
    double m_dotSize = 8.0;
    double m_threshold = 0.5;
    int m_angle = 45;
};

} // namespace Orvane::Proc
