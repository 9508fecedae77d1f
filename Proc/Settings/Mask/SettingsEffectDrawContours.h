#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/Point.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {

/// Parameters of drawing closed outlines on a frame.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDrawContours : public SettingsImpl<SettingsEffectDrawContours>
{
public:
    using Contour = std::vector<Geometry::Point<int>>;
    using Contours = std::vector<Contour>;

    inline static const std::string CLASS_ID{"EFFECT_DRAW_CONTOURS"};

    /// Line type of the drawing implementation; only the values are fixed.
    /// The editor's contour painter draws with 1 and 3, the face drawing with 1.
    enum LineType : int32_t
    {
        Line1 = 1,
        Line2 = 2,
        Line3 = 3,
    };

    SettingsEffectDrawContours();
    /// A list of that one contour.
    SettingsEffectDrawContours(const Contour& contour, const Color& color);
    SettingsEffectDrawContours(const Contours& contours, const Color& color);
    SettingsEffectDrawContours(const SettingsEffectDrawContours& other);
    ~SettingsEffectDrawContours() override;
    SettingsEffectDrawContours& operator=(const SettingsEffectDrawContours& other);

    /// Empty without contours.
    bool IsEmpty() const override;

    /// Contours (each point in order), then the drawing parameters.
    bool operator==(const SettingsEffectDrawContours& other) const;

    const Contours& GetContours() const { return m_contours; }
    void SetContours(const Contours& contours);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Which contour to draw; -1 draws them all.
    int GetContourIndex() const { return m_contourIndex; }
    void SetContourIndex(int index) { m_contourIndex = index; }
    int GetThickness() const { return m_thickness; }
    void SetThickness(int thickness) { m_thickness = thickness; }
    LineType GetLineType() const { return m_lineType; }
    void SetLineType(LineType lineType) { m_lineType = lineType; }
    /// Offset applied to all points.
    int GetOffsetX() const { return m_offsetX; }
    void SetOffsetX(int offsetX) { m_offsetX = offsetX; }
    int GetOffsetY() const { return m_offsetY; }
    void SetOffsetY(int offsetY) { m_offsetY = offsetY; }

private:
    Contours m_contours;
    Color m_color{0, 0, 0, 255};
    int m_contourIndex = -1;
    int m_thickness = -1;
    LineType m_lineType = Line2;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

} // namespace Orvane::Proc
