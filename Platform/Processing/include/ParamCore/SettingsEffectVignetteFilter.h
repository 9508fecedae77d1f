#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Darkens (or colours) the frame towards its edges, from an inner to an
/// outer radius around a centre given relative to the frame.
class PROCFRAMEWORK_EXPORT SettingsEffectVignetteFilter : public SettingsImpl<SettingsEffectVignetteFilter>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_VIGNETTE_FILTER"};

    enum Form : int32_t
    {
        FORM_ELLIPSE = 0,
        FORM_CIRCLE = 1,
        FORM_RECTANGLE = 2,
    };

    enum Smooth : int32_t
    {
        SMOOTH_LINEAR = 0,
        SMOOTH_QUADRATIC = 1,
        SMOOTH_COSINE = 2,
    };

    enum Aspect : int32_t
    {
        ASPECT_FRAME = 0,
        ASPECT_SQUARE = 1,
    };

    SettingsEffectVignetteFilter();
    SettingsEffectVignetteFilter(const SettingsEffectVignetteFilter&);
    SettingsEffectVignetteFilter& operator=(const SettingsEffectVignetteFilter&);
    ~SettingsEffectVignetteFilter() override;

    /// Every field equal, the floating-point ones within 1e-5.
    bool operator==(const SettingsEffectVignetteFilter& other) const;

    Form GetForm() const { return m_form; }
    void SetForm(Form value) { m_form = value; }
    Smooth GetSmooth() const { return m_smooth; }
    void SetSmooth(Smooth value) { m_smooth = value; }
    Aspect GetAspect() const { return m_aspect; }
    void SetAspect(Aspect value) { m_aspect = value; }
    /// The centre, 0 to 1 across the frame.
    double GetX0Coord() const { return m_x0Coord; }
    void SetX0Coord(double value) { m_x0Coord = value; }
    double GetY0Coord() const { return m_y0Coord; }
    void SetY0Coord(double value) { m_y0Coord = value; }
    /// Radii relative to half the frame's diagonal.
    double GetRInternal() const { return m_rInternal; }
    void SetRInternal(double value) { m_rInternal = value; }
    double GetRExternal() const { return m_rExternal; }
    void SetRExternal(double value) { m_rExternal = value; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& value) { m_color = value; }

private:
    Form m_form = FORM_ELLIPSE;
    Smooth m_smooth = SMOOTH_LINEAR;
    Aspect m_aspect = ASPECT_FRAME;
    double m_x0Coord = 0.5;
    double m_y0Coord = 0.5;
    double m_rInternal = 0.5;
    double m_rExternal = 1.0;
    Color m_color = Color::Black();
};

} // namespace Orvane::Proc
