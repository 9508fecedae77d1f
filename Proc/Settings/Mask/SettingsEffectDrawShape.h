#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/Point.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of drawing one shape (an arc of a rotated ellipse) on a frame.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDrawShape : public SettingsImpl<SettingsEffectDrawShape>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DRAW_SHAPE"};

    /// Kind of shape; only the values are fixed.
    enum ShapeType : int32_t
    {
        Ellipse = 0,
    };

    SettingsEffectDrawShape();
    SettingsEffectDrawShape(const SettingsEffectDrawShape& other);
    ~SettingsEffectDrawShape() override;
    SettingsEffectDrawShape& operator=(const SettingsEffectDrawShape& other);

    /// Type, colour, centre, thickness exactly; the angles within 1e-5; size
    /// exactly.
    bool operator==(const SettingsEffectDrawShape& other) const;

    ShapeType GetType() const { return m_type; }
    void SetType(ShapeType type) { m_type = type; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    int GetThickness() const { return m_thickness; }
    void SetThickness(int thickness) { m_thickness = thickness; }
    const Geometry::Point<int>& GetCenterPoint() const { return m_centerPoint; }
    void SetCenterPoint(const Geometry::Point<int>& center) { m_centerPoint = center; }
    /// Rotation of the shape, in degrees.
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }
    /// Where the drawn arc starts and ends, in degrees.
    double GetStartAngle() const { return m_startAngle; }
    void SetStartAngle(double angle) { m_startAngle = angle; }
    double GetEndAngle() const { return m_endAngle; }
    void SetEndAngle(double angle) { m_endAngle = angle; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }

private:
    ShapeType m_type = Ellipse;
    Color m_color{0, 0, 0, 255};
    int m_thickness = 1;
    Geometry::Point<int> m_centerPoint;
    double m_angle = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    int m_width = 0;
    int m_height = 0;
};

} // namespace Orvane::Proc
