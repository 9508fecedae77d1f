#include "ParamCore/SettingsEffectCrop.h"

namespace Orvane::Proc {

SettingsEffectCrop::SettingsEffectCrop() = default;
SettingsEffectCrop::SettingsEffectCrop(uint32_t x, uint32_t y, uint32_t width, uint32_t height)
    : m_x(x), m_y(y), m_width(width), m_height(height)
{
}
SettingsEffectCrop::SettingsEffectCrop(const SettingsEffectCrop&) = default;
SettingsEffectCrop& SettingsEffectCrop::operator=(const SettingsEffectCrop&) = default;
SettingsEffectCrop::~SettingsEffectCrop() = default;

bool SettingsEffectCrop::operator==(const SettingsEffectCrop& other) const
{
    return m_x == other.m_x && m_y == other.m_y && m_width == other.m_width && m_height == other.m_height;
}

} // namespace Orvane::Proc
