#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Turns the frame by any angle about its centre.
class PROCFRAMEWORK_EXPORT SettingsEffectRotate : public SettingsImpl<SettingsEffectRotate>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_ROTATE"};

    enum OutputSizeMode : int32_t
    {
        OUTPUT_SIZE_SAME = 0,
        OUTPUT_SIZE_CUSTOM = 1,
        OUTPUT_SIZE_INSCRIBED = 2,
        OUTPUT_SIZE_BOUNDING = 3,
    };

    SettingsEffectRotate();
    SettingsEffectRotate(const SettingsEffectRotate&);
    SettingsEffectRotate& operator=(const SettingsEffectRotate&);
    ~SettingsEffectRotate() override;

    /// Every field equal, the floating-point ones within 1e-5.
    bool operator==(const SettingsEffectRotate& other) const;

    /// Clockwise, in degrees.
    double GetAngle() const { return m_angle; }
    void SetAngle(double value) { m_angle = value; }
    OutputSizeMode GetOutputSizeMode() const { return m_outputSizeMode; }
    void SetOutputSizeMode(OutputSizeMode value) { m_outputSizeMode = value; }
    /// The result's size in OUTPUT_SIZE_CUSTOM.
    int GetWidth() const { return m_width; }
    void SetWidth(int value) { m_width = value; }
    int GetHeight() const { return m_height; }
    void SetHeight(int value) { m_height = value; }
    /// Bilinear rather than nearest-neighbour sampling.
    bool GetBilinear() const { return m_bilinear; }
    void SetBilinear(bool value) { m_bilinear = value; }
    /// Fills what the turned frame leaves uncovered.
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& value) { m_color = value; }

private:
    double m_angle = 0.0;
    OutputSizeMode m_outputSizeMode = OUTPUT_SIZE_SAME;
    int m_width = 0;
    int m_height = 0;
    bool m_bilinear = true;
    Color m_color = Color::Black();
};

} // namespace Orvane::Proc
