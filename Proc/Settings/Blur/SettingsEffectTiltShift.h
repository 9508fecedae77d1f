#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Tilt-shift: the frame is blurred (and sharpened) where the mask is not 0.
/// The mask is 0 inside its shape and 255 outside, so with no blur and no
/// sharpening, or with a shape that covers the whole frame, nothing changes.
class SETTINGSGLIMMORA_EXPORT SettingsEffectTiltShift : public SettingsImpl<SettingsEffectTiltShift>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_TILT_SHIFT"};

    SettingsEffectTiltShift();
    SettingsEffectTiltShift(const SettingsEffectTiltShift& other);
    ~SettingsEffectTiltShift() override;
    SettingsEffectTiltShift& operator=(const SettingsEffectTiltShift& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectTiltShift& other) const;

    const SettingsEffectShapeMask& GetAlpha() const { return m_alpha; }
    void SetAlpha(const SettingsEffectShapeMask& alpha) { m_alpha = alpha; }
    int32_t GetBlur() const { return m_blur; }
    void SetBlur(int32_t blur) { m_blur = blur; }
    int32_t GetSharpen() const { return m_sharpen; }
    void SetSharpen(int32_t sharpen) { m_sharpen = sharpen; }

    /// Compares only the masks.
    bool IsAlphaEqual(const SettingsEffectTiltShift& other) const;
    /// Compares only Blur and Sharpen.
    bool IsBlurEqual(const SettingsEffectTiltShift& other) const;

private:
    SettingsEffectShapeMask m_alpha;
    int32_t m_blur = 100;
    int32_t m_sharpen = 0;
};

} // namespace Orvane::Proc
