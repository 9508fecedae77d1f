#include "ParamCore/SettingsEffectTranspose.h"

namespace Orvane::Proc {

namespace {

int NormalizedAngle(int angle)
{
    // Work in quarter turns so that negative angles wrap without overflow.
    int quarters = angle / 90;
    if (angle % 90 < 0)
        --quarters;
    quarters %= 4;
    if (quarters < 0)
        quarters += 4;
    return quarters * 90;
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
    return m_angle == 0;
}

bool SettingsEffectTranspose::operator==(const SettingsEffectTranspose& other) const
{
    return m_angle == other.m_angle;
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
