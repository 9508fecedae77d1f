#include "ParamCore/SettingsEffectSmartBlur.h"

namespace Orvane::Proc {

SettingsEffectSmartBlur::SettingsEffectSmartBlur() = default;
SettingsEffectSmartBlur::SettingsEffectSmartBlur(const SettingsEffectSmartBlur&) = default;
SettingsEffectSmartBlur& SettingsEffectSmartBlur::operator=(const SettingsEffectSmartBlur&) = default;
SettingsEffectSmartBlur::~SettingsEffectSmartBlur() = default;

bool SettingsEffectSmartBlur::IsEmpty() const
{
    const bool lumaBlur = m_lumaRadius > 0 && m_lumaBlur > 0;
    const bool chromaBlur = m_chromaRadius > 0 && m_chromaBlur > 0;
    return !lumaBlur && !chromaBlur && m_lumaSharpen <= 0 && m_chromaSharpen <= 0;
}

bool SettingsEffectSmartBlur::operator==(const SettingsEffectSmartBlur& other) const
{
    return m_lumaRadius == other.m_lumaRadius && m_chromaRadius == other.m_chromaRadius
           && m_lumaBlur == other.m_lumaBlur && m_chromaBlur == other.m_chromaBlur
           && m_lumaSharpen == other.m_lumaSharpen && m_chromaSharpen == other.m_chromaSharpen;
}

} // namespace Orvane::Proc
