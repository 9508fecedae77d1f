#include "ParamCore/SettingsEffectBlur.h"

#include <cmath>

namespace Orvane::Proc {

SettingsEffectBlur::SettingsEffectBlur(Algorithm algorithm) : m_algorithm(algorithm)
{
}
SettingsEffectBlur::SettingsEffectBlur(const SettingsEffectBlur&) = default;
SettingsEffectBlur& SettingsEffectBlur::operator=(const SettingsEffectBlur&) = default;
SettingsEffectBlur::~SettingsEffectBlur() = default;

bool SettingsEffectBlur::operator==(const SettingsEffectBlur& other) const
{
    return m_algorithm == other.m_algorithm && m_kernelLength == other.m_kernelLength
           && std::fabs(m_devX - other.m_devX) <= 0.00001 && std::fabs(m_devY - other.m_devY) <= 0.00001
           && m_iterations == other.m_iterations && m_planesMask == other.m_planesMask
           && m_pixelFormat == other.m_pixelFormat;
}

} // namespace Orvane::Proc
