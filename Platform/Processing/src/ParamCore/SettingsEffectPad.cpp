#include "ParamCore/SettingsEffectPad.h"

namespace Orvane::Proc {

SettingsEffectPad::SettingsEffectPad() = default;
SettingsEffectPad::SettingsEffectPad(const CropInfo& margins, Mode mode) : m_cropInfo(margins), m_mode(mode)
{
}
SettingsEffectPad::SettingsEffectPad(const CropInfo& margins, Mode mode, const Color& color)
    : m_cropInfo(margins), m_mode(mode), m_color(color)
{
}
SettingsEffectPad::SettingsEffectPad(const SettingsEffectPad&) = default;
SettingsEffectPad& SettingsEffectPad::operator=(const SettingsEffectPad&) = default;
SettingsEffectPad::~SettingsEffectPad() = default;

bool SettingsEffectPad::IsEmpty() const
{
    return m_cropInfo == CropInfo();
}

bool SettingsEffectPad::operator==(const SettingsEffectPad& other) const
{
    return m_cropInfo == other.m_cropInfo && m_mode == other.m_mode && m_color == other.m_color;
}

} // namespace Orvane::Proc
