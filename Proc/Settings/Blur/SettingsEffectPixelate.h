#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "ParamCore/SettingsResizer.h"

#include <string>

namespace Orvane::Proc {

/// Pixelation: the frame is shrunk by Strength and enlarged again with the two
/// resize methods. Unlike the rest of the family its tests are one-sided or
/// strict: any strength below 1e-5 (negative ones too) is empty, and two
/// strengths are equal only when they differ by strictly less than 1e-5.
class SETTINGSGLIMMORA_EXPORT SettingsEffectPixelate : public SettingsImpl<SettingsEffectPixelate>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_PIXELATE"};

    SettingsEffectPixelate();
    SettingsEffectPixelate(const SettingsEffectPixelate& other);
    ~SettingsEffectPixelate() override;
    SettingsEffectPixelate& operator=(const SettingsEffectPixelate& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectPixelate& other) const;

    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    SettingsResizer::ResizeMethods GetMethodDownscale() const { return m_methodDownscale; }
    void SetMethodDownscale(SettingsResizer::ResizeMethods methodDownscale) { m_methodDownscale = methodDownscale; }
    SettingsResizer::ResizeMethods GetMethodUpscale() const { return m_methodUpscale; }
    void SetMethodUpscale(SettingsResizer::ResizeMethods methodUpscale) { m_methodUpscale = methodUpscale; }

private:
    double m_strength = 0.0;
    SettingsResizer::ResizeMethods m_methodDownscale = SettingsResizer::RESIZE_METHOD_AREA;
    SettingsResizer::ResizeMethods m_methodUpscale = SettingsResizer::RESIZE_METHOD_NEAREST;
};

} // namespace Orvane::Proc
