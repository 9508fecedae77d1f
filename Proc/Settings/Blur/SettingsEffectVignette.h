#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include <string>

namespace Orvane::Proc {

/// Vignette: the colour is laid over the frame where the mask is not 0. The
/// mask is 0 inside its shape and 255 outside, so a shape that covers the
/// whole frame changes nothing.
class SETTINGSGLIMMORA_EXPORT SettingsEffectVignette : public SettingsImpl<SettingsEffectVignette>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_VIGNETTE"};

    SettingsEffectVignette();
    SettingsEffectVignette(const SettingsEffectVignette& other);
    ~SettingsEffectVignette() override;
    SettingsEffectVignette& operator=(const SettingsEffectVignette& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectVignette& other) const;

    const SettingsEffectShapeMask& GetAlpha() const { return m_alpha; }
    void SetAlpha(const SettingsEffectShapeMask& alpha) { m_alpha = alpha; }
    const Proc::Color& GetColor() const { return m_color; }
    void SetColor(const Proc::Color& color) { m_color = color; }

private:
    SettingsEffectShapeMask m_alpha;
    Proc::Color m_color = Color::Black();
};

} // namespace Orvane::Proc
