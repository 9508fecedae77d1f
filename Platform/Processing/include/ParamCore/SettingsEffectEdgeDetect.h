#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the edge detection: how edges are drawn, and the low and high
/// hysteresis thresholds of the gradient, as fractions of the full scale.
class PROCFRAMEWORK_EXPORT SettingsEffectEdgeDetect : public SettingsImpl<SettingsEffectEdgeDetect>
{
public:
    /// How the found edges make the picture.
    enum Mode : int32_t
    {
        /// White edges on black.
        Wires = 0,
        /// The edges mixed with the colours of the frame.
        ColorMix = 1,
        /// The edges alone, one plane each.
        Canny = 2,
    };

    inline static const std::string CLASS_ID{"EFFECT_EDGE_DETECT"};

    SettingsEffectEdgeDetect();
    SettingsEffectEdgeDetect(const SettingsEffectEdgeDetect&);
    SettingsEffectEdgeDetect& operator=(const SettingsEffectEdgeDetect&);
    ~SettingsEffectEdgeDetect() override;

    /// The doubles within 1e-5, the rest exactly.
    bool operator==(const SettingsEffectEdgeDetect& other) const;

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode value) { m_mode = value; }
    double GetLowThreshold() const { return m_lowThreshold; }
    void SetLowThreshold(double value) { m_lowThreshold = value; }
    double GetHighThreshold() const { return m_highThreshold; }
    void SetHighThreshold(double value) { m_highThreshold = value; }

private:
    Mode m_mode = Wires;
    double m_lowThreshold = 20.0 / 255.0;
    double m_highThreshold = 50.0 / 255.0;
};

} // namespace Orvane::Proc
