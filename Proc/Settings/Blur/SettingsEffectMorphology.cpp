#include "Proc/Settings/Blur/SettingsEffectMorphology.h"

#include "Proc/Settings/Family/FamilyComparison.h"

namespace Orvane::Proc {

SettingsEffectMorphology::SettingsEffectMorphology(Operation operation, int32_t iterations, Kernel kernel,
                                                   int32_t kernelSize)
    : m_operation(operation), m_iterations(iterations), m_kernel(kernel), m_kernelSize(kernelSize)
{
}

SettingsEffectMorphology::SettingsEffectMorphology(const SettingsEffectMorphology& other) = default;
SettingsEffectMorphology::~SettingsEffectMorphology() = default;
SettingsEffectMorphology& SettingsEffectMorphology::operator=(const SettingsEffectMorphology& other) = default;

bool SettingsEffectMorphology::IsEmpty() const
{
    return m_iterations == 0 || m_operation == Operation::None;
}

bool SettingsEffectMorphology::operator==(const SettingsEffectMorphology& other) const
{
    return FamilyComparison::IsEqual(m_operation, other.m_operation)
           && FamilyComparison::IsEqual(m_iterations, other.m_iterations)
           && FamilyComparison::IsEqual(m_kernel, other.m_kernel)
           && FamilyComparison::IsEqual(m_kernelSize, other.m_kernelSize);
}

} // namespace Orvane::Proc
