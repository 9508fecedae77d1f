#include "ParamCore/SettingsEffectOilPaint.h"

namespace Orvane::Proc {

SettingsEffectOilPaint::SettingsEffectOilPaint() = default;
SettingsEffectOilPaint::SettingsEffectOilPaint(const SettingsEffectOilPaint&) = default;
SettingsEffectOilPaint& SettingsEffectOilPaint::operator=(const SettingsEffectOilPaint&) = default;
SettingsEffectOilPaint::~SettingsEffectOilPaint() = default;

bool SettingsEffectOilPaint::operator==(const SettingsEffectOilPaint& other) const
{
    return m_radius == other.m_radius;
}

} // namespace Orvane::Proc
