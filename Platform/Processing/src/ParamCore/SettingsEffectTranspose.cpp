#include "ParamCore/SettingsEffectTranspose.h"

namespace Orvane::Proc {

namespace {

int NormalizedAngle(int angle)
{
    // The remainder first, so that INT_MIN wraps without overflow.
    const int within = angle % 360;
    return within < 0 ? within + 360 : within;
}

} // namespace

SettingsEffectTranspose::SettingsEffectTranspose() = default;
SettingsEffectTranspose::SettingsEffectTranspose(int angle) : m_angle(NormalizedAngle(angle))
{
}
SettingsEffectTranspose::SettingsEffectTranspose(const SettingsEffectTranspose&) = default;
SettingsEffectTranspose& SettingsEffectTranspose::operator=(const SettingsEffectTranspose&) = default;
SettingsEffectTranspose::~SettingsEffectTranspose() = default;

bool SettingsEffectTranspose::IsEmpty() const
{
    return GetRotation() == 0;
}

bool SettingsEffectTranspose::operator==(const SettingsEffectTranspose& other) const
{
    return GetRotation() == other.GetRotation();
}

void SettingsEffectTranspose::SetAngle(int angle)
{
    m_angle = NormalizedAngle(angle);
}

void SettingsEffectTranspose::AddAngle90()
{
    m_angle = (m_angle + 90) % 360;
}

void SettingsEffectTranspose::SubAngle90()
{
    m_angle = (m_angle + 270) % 360;
}

} // namespace Orvane::Proc
