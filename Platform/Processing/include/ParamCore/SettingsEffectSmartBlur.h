#pragma once

#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Blurs or sharpens brightness and colour apart, leaving edges whose
/// contrast passes the threshold alone.
class PROCFRAMEWORK_EXPORT SettingsEffectSmartBlur : public SettingsImpl<SettingsEffectSmartBlur>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SMART_BLUR"};

    SettingsEffectSmartBlur();
    SettingsEffectSmartBlur(const SettingsEffectSmartBlur&);
    SettingsEffectSmartBlur& operator=(const SettingsEffectSmartBlur&);
    ~SettingsEffectSmartBlur() override;

    /// Blur and sharpen are 0 for brightness and colour.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectSmartBlur& other) const;

    int GetLumaRadius() const { return m_lumaRadius; }
    void SetLumaRadius(int value) { m_lumaRadius = value; }
    /// Negative values sharpen.
    int GetLumaBlur() const { return m_lumaBlur; }
    void SetLumaBlur(int value) { m_lumaBlur = value; }
    int GetLumaSharpen() const { return m_lumaSharpen; }
    void SetLumaSharpen(int value) { m_lumaSharpen = value; }
    int GetLumaThreshold() const { return m_lumaThreshold; }
    void SetLumaThreshold(int value) { m_lumaThreshold = value; }
    int GetChromaRadius() const { return m_chromaRadius; }
    void SetChromaRadius(int value) { m_chromaRadius = value; }
    int GetChromaBlur() const { return m_chromaBlur; }
    void SetChromaBlur(int value) { m_chromaBlur = value; }
    int GetChromaSharpen() const { return m_chromaSharpen; }
    void SetChromaSharpen(int value) { m_chromaSharpen = value; }
    int GetChromaThreshold() const { return m_chromaThreshold; }
    void SetChromaThreshold(int value) { m_chromaThreshold = value; }

private:
    int m_lumaRadius = 0;
    int m_lumaBlur = 0;
    int m_lumaSharpen = 0;
    int m_lumaThreshold = 0;
    int m_chromaRadius = 0;
    int m_chromaBlur = 0;
    int m_chromaSharpen = 0;
    int m_chromaThreshold = 0;
};

} // namespace Orvane::Proc
