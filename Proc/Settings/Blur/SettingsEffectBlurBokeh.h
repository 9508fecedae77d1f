#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"

#include <string>

namespace Orvane::Proc {

/// Bokeh blur: bright spots take the shape of a stock bokeh picture. Without
/// a picture, a size or a strength the frame stays as it is.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlurBokeh : public SettingsImpl<SettingsEffectBlurBokeh>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BLUR_BOKEH"};

    SettingsEffectBlurBokeh();
    SettingsEffectBlurBokeh(const SettingsEffectBlurBokeh& other);
    ~SettingsEffectBlurBokeh() override;
    SettingsEffectBlurBokeh& operator=(const SettingsEffectBlurBokeh& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectBlurBokeh& other) const;

    const SettingsEffectVideoGenerator& GetBokeh() const { return m_bokeh; }
    void SetBokeh(const SettingsEffectVideoGenerator& bokeh) { m_bokeh = bokeh; }
    double GetSize() const { return m_size; }
    void SetSize(double size) { m_size = size; }
    double GetBokehGain() const { return m_bokehGain; }
    void SetBokehGain(double bokehGain) { m_bokehGain = bokehGain; }
    double GetImageGain() const { return m_imageGain; }
    void SetImageGain(double imageGain) { m_imageGain = imageGain; }
    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    double GetBokehThreshold() const { return m_bokehThreshold; }
    void SetBokehThreshold(double bokehThreshold) { m_bokehThreshold = bokehThreshold; }
    double GetImageThreshold() const { return m_imageThreshold; }
    void SetImageThreshold(double imageThreshold) { m_imageThreshold = imageThreshold; }

private:
    SettingsEffectVideoGenerator m_bokeh;
    double m_size = 0.05;
    double m_bokehGain = 5.0;
    double m_imageGain = 5.0;
    double m_strength = 0.0;
    double m_threshold = 0.5;
    double m_bokehThreshold = 0.75;
    double m_imageThreshold = 0.75;
};

} // namespace Orvane::Proc
