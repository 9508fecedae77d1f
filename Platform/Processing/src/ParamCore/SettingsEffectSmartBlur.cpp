#include "ParamCore/SettingsEffectSmartBlur.h"

namespace Orvane::Proc {

SettingsEffectSmartBlur::SettingsEffectSmartBlur() = default;
SettingsEffectSmartBlur::SettingsEffectSmartBlur(const SettingsEffectSmartBlur&) = default;
SettingsEffectSmartBlur& SettingsEffectSmartBlur::operator=(const SettingsEffectSmartBlur&) = default;
SettingsEffectSmartBlur::~SettingsEffectSmartBlur() = default;

bool SettingsEffectSmartBlur::IsEmpty() const
{
    return m_lumaBlur == 0 && m_lumaSharpen == 0 && m_chromaBlur == 0 && m_chromaSharpen == 0;
}

bool SettingsEffectSmartBlur::operator==(const SettingsEffectSmartBlur& other) const
{
    return m_lumaRadius == other.m_lumaRadius && m_lumaBlur == other.m_lumaBlur && m_lumaSharpen == other.m_lumaSharpen
           && m_lumaThreshold == other.m_lumaThreshold && m_chromaRadius == other.m_chromaRadius
           && m_chromaBlur == other.m_chromaBlur && m_chromaSharpen == other.m_chromaSharpen
           && m_chromaThreshold == other.m_chromaThreshold;
}

} // namespace Orvane::Proc
