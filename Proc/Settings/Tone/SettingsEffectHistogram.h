#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Draws the histogram picture of a frame. Flags is a bit mask of the curves
/// drawn (bits 0x1, 0x2, 0x4; -1 selects all). Width and the two height values
/// are kept even, because the picture is laid out in halves; an odd value is
/// raised by one in 32-bit unsigned arithmetic. The effect always runs.
class SETTINGSGLIMMORA_EXPORT SettingsEffectHistogram : public SettingsImpl<SettingsEffectHistogram>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_HISTOGRAM"};

    SettingsEffectHistogram();
    SettingsEffectHistogram(const SettingsEffectHistogram& other);
    ~SettingsEffectHistogram() override;
    SettingsEffectHistogram& operator=(const SettingsEffectHistogram& other);

    bool operator==(const SettingsEffectHistogram& other) const;

    uint32_t GetWidth() const { return m_width; }
    void SetWidth(uint32_t width);
    uint32_t GetHeightLevel() const { return m_heightLevel; }
    void SetHeightLevel(uint32_t heightLevel);
    uint32_t GetHeightScale() const { return m_heightScale; }
    void SetHeightScale(uint32_t heightScale);
    int32_t GetSharpen() const { return m_sharpen; }
    void SetSharpen(int32_t sharpen) { m_sharpen = sharpen; }
    int32_t GetPixelFormat() const { return m_pixelFormat; }
    void SetPixelFormat(int32_t pixelFormat) { m_pixelFormat = pixelFormat; }
    int64_t GetFlags() const { return m_flags; }
    void SetFlags(int64_t flags) { m_flags = flags; }

private:
    uint32_t m_width = 256;
    uint32_t m_heightLevel = 50;
    uint32_t m_heightScale = 12;
    int32_t m_sharpen = -1;
    int32_t m_pixelFormat = 2;
    int64_t m_flags = -1;
};

} // namespace Orvane::Proc
