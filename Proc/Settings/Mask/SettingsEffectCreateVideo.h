#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the creation of a new frame of one colour. The effect picks
/// the pixel format by the colour's opacity (one format when opaque, another
/// below).
class SETTINGSGLIMMORA_EXPORT SettingsEffectCreateVideo : public SettingsImpl<SettingsEffectCreateVideo>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CREATE_VIDEO"};

    SettingsEffectCreateVideo();
    SettingsEffectCreateVideo(int width, int height, const Color& color);
    SettingsEffectCreateVideo(const SettingsEffectCreateVideo& other);
    ~SettingsEffectCreateVideo() override;
    SettingsEffectCreateVideo& operator=(const SettingsEffectCreateVideo& other);

    /// Empty when both sizes are 0.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectCreateVideo& other) const;

    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

private:
    int m_width = 0;
    int m_height = 0;
    Color m_color{0, 0, 0, 255};
};

} // namespace Orvane::Proc
