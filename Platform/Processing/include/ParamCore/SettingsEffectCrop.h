#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>

namespace Orvane::Proc {

/// Cuts a rectangle out of a frame: left edge X, top edge Y, width and height
/// in pixels.
class PROCFRAMEWORK_EXPORT SettingsEffectCrop : public SettingsImpl<SettingsEffectCrop>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CROP"};

    /// The empty rectangle at (0, 0).
    SettingsEffectCrop();
    SettingsEffectCrop(uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    SettingsEffectCrop(const SettingsEffectCrop&);
    SettingsEffectCrop& operator=(const SettingsEffectCrop&);
    ~SettingsEffectCrop() override;

    bool operator==(const SettingsEffectCrop& other) const;

    uint32_t GetX() const { return m_x; }
    void SetX(uint32_t x) { m_x = x; }
    uint32_t GetY() const { return m_y; }
    void SetY(uint32_t y) { m_y = y; }
    uint32_t GetWidth() const { return m_width; }
    void SetWidth(uint32_t width) { m_width = width; }
    uint32_t GetHeight() const { return m_height; }
    void SetHeight(uint32_t height) { m_height = height; }

private:
    uint32_t m_x = 0;
    uint32_t m_y = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
};

} // namespace Orvane::Proc
