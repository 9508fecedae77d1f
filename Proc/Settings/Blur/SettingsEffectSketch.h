#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsEffectNoiseVideo.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"

#include <string>

namespace Orvane::Proc {

/// Pencil sketch, made of a noise, a motion blur, a charcoal tracing and a
/// composition in the sketch colour. The member parameter objects are changed
/// in place through the non-constant getters. The effect always runs.
class SETTINGSGLIMMORA_EXPORT SettingsEffectSketch : public SettingsImpl<SettingsEffectSketch>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SKETCH"};

    SettingsEffectSketch();
    SettingsEffectSketch(const SettingsEffectSketch& other);
    ~SettingsEffectSketch() override;
    SettingsEffectSketch& operator=(const SettingsEffectSketch& other);

    /// Compares in the order colour, noise, motion, charcoal, compose and stops
    /// at the first difference; the motion comparison throws "Unknown mode" for
    /// a shared unknown radial-blur mode.
    bool operator==(const SettingsEffectSketch& other) const;

    const Proc::Color& GetColor() const { return m_color; }
    void SetColor(const Proc::Color& color) { m_color = color; }

    const SettingsEffectNoiseVideo& GetNoiseSettings() const { return m_noiseSettings; }
    SettingsEffectNoiseVideo& GetNoiseSettings() { return m_noiseSettings; }
    const SettingsEffectBlurRadial& GetMotionSettings() const { return m_motionSettings; }
    SettingsEffectBlurRadial& GetMotionSettings() { return m_motionSettings; }
    const SettingsEffectCharcoal& GetCharcoalSettings() const { return m_charcoalSettings; }
    SettingsEffectCharcoal& GetCharcoalSettings() { return m_charcoalSettings; }
    const SettingsEffectCompose& GetComposeSettings() const { return m_composeSettings; }
    SettingsEffectCompose& GetComposeSettings() { return m_composeSettings; }

private:
    Proc::Color m_color = Color::Black();
    SettingsEffectNoiseVideo m_noiseSettings;
    SettingsEffectBlurRadial m_motionSettings;
    SettingsEffectCharcoal m_charcoalSettings;
    SettingsEffectCompose m_composeSettings;
};

} // namespace Orvane::Proc
