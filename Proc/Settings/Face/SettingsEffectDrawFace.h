#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"

#include <vector>

namespace Orvane::Proc {

/// Draws the landmarks of faces, each part in its own colour, and the
/// rectangle of each face. Keeps the framework's IsEqualTo and IsEmpty.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDrawFace : public SettingsImpl<SettingsEffectDrawFace>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DRAW_FACE"};

    /// Thickness 1 and the default colours.
    SettingsEffectDrawFace(const std::vector<Face>& faces = std::vector<Face>());
    SettingsEffectDrawFace(const SettingsEffectDrawFace& other);
    SettingsEffectDrawFace& operator=(const SettingsEffectDrawFace& other);
    ~SettingsEffectDrawFace() override;

    bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }

    bool operator==(const SettingsEffectDrawFace& other) const;

    const std::vector<Face>& GetFaces() const { return m_faces; }
    void SetFaces(const std::vector<Face>& faces) { m_faces = faces; }
    int GetThickness() const { return m_thickness; }
    void SetThickness(int thickness) { m_thickness = thickness; }
    const Color& GetColorOutline() const { return m_colorOutline; }
    void SetColorOutline(const Color& color) { m_colorOutline = color; }
    const Color& GetColorEyebrows() const { return m_colorEyebrows; }
    void SetColorEyebrows(const Color& color) { m_colorEyebrows = color; }
    const Color& GetColorNose() const { return m_colorNose; }
    void SetColorNose(const Color& color) { m_colorNose = color; }
    const Color& GetColorEyes() const { return m_colorEyes; }
    void SetColorEyes(const Color& color) { m_colorEyes = color; }
    const Color& GetColorMouthOuter() const { return m_colorMouthOuter; }
    void SetColorMouthOuter(const Color& color) { m_colorMouthOuter = color; }
    const Color& GetColorMouthInner() const { return m_colorMouthInner; }
    void SetColorMouthInner(const Color& color) { m_colorMouthInner = color; }
    /// The frame of each face, drawn from Face::GetFullFramePoints.
    const Color& GetColorRect() const { return m_colorRect; }
    void SetColorRect(const Color& color) { m_colorRect = color; }

private:
    std::vector<Face> m_faces;
    int m_thickness = 1;
    Color m_colorOutline{0, 0, 255, 255};
    Color m_colorEyebrows{0, 255, 0, 255};
    Color m_colorNose{0, 255, 255, 255};
    Color m_colorEyes{255, 0, 0, 255};
    Color m_colorMouthOuter{255, 0, 255, 255};
    Color m_colorMouthInner{255, 255, 0, 255};
    Color m_colorRect{255, 255, 255, 255};
};

} // namespace Orvane::Proc
