#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Blurs a frame while keeping its edges, then sharpens it, with separate
/// values for the luma and the chroma. Radius, blur and sharpen are percent:
/// the blur's reach is 0.08 x radius x blur / 100 pixels of Gaussian sigma
/// (so 100 and 100 give 8), the sharpening adds sharpen / 100 of the detail
/// that a small blur removes.
class PROCFRAMEWORK_EXPORT SettingsEffectSmartBlur : public SettingsImpl<SettingsEffectSmartBlur>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SMART_BLUR"};

    /// Everything 0: the frame is left as it is.
    SettingsEffectSmartBlur();
    SettingsEffectSmartBlur(const SettingsEffectSmartBlur&);
    SettingsEffectSmartBlur& operator=(const SettingsEffectSmartBlur&);
    ~SettingsEffectSmartBlur() override;

    /// No blur and no sharpening on either kind of plane.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectSmartBlur& other) const;

    int32_t GetLumaRadius() const { return m_lumaRadius; }
    void SetLumaRadius(int32_t radius) { m_lumaRadius = radius; }
    int32_t GetChromaRadius() const { return m_chromaRadius; }
    void SetChromaRadius(int32_t radius) { m_chromaRadius = radius; }
    int32_t GetLumaBlur() const { return m_lumaBlur; }
    void SetLumaBlur(int32_t blur) { m_lumaBlur = blur; }
    int32_t GetChromaBlur() const { return m_chromaBlur; }
    void SetChromaBlur(int32_t blur) { m_chromaBlur = blur; }
    int32_t GetLumaSharpen() const { return m_lumaSharpen; }
    void SetLumaSharpen(int32_t sharpen) { m_lumaSharpen = sharpen; }
    int32_t GetChromaSharpen() const { return m_chromaSharpen; }
    void SetChromaSharpen(int32_t sharpen) { m_chromaSharpen = sharpen; }

private:
    int32_t m_lumaRadius = 0;
    int32_t m_chromaRadius = 0;
    int32_t m_lumaBlur = 0;
    int32_t m_chromaBlur = 0;
    int32_t m_lumaSharpen = 0;
    int32_t m_chromaSharpen = 0;
};

} // namespace Orvane::Proc
