#include "ParamCore/SettingsEffectDenoiseDCT.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectDenoiseDCT::SettingsEffectDenoiseDCT() = default;
SettingsEffectDenoiseDCT::SettingsEffectDenoiseDCT(const SettingsEffectDenoiseDCT&) = default;
SettingsEffectDenoiseDCT& SettingsEffectDenoiseDCT::operator=(const SettingsEffectDenoiseDCT&) = default;
SettingsEffectDenoiseDCT::~SettingsEffectDenoiseDCT() = default;

bool SettingsEffectDenoiseDCT::operator==(const SettingsEffectDenoiseDCT& other) const
{
    return m_blockSizeBits == other.m_blockSizeBits && m_overlapSize == other.m_overlapSize
           && std::fabs(m_sigma - other.m_sigma) <= 0.00001;
}

} // namespace Orvane::Proc
