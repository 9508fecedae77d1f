#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"

namespace Orvane::Proc {

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx() = default;

// The neural part is a virtual base, built by this most derived class: every
// constructor that copies from another object names it, or the model id and
// flags would silently take their defaults.
SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(const BaseSettingsEffectDeepNeuralProcessor& processor)
    : BaseSettingsNeural(processor), SettingsImpl(processor)
{
}

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(int overlapX, int overlapY, const CropInfo& cropInfo)
    : BaseSettingsNeural(), SettingsImpl(overlapX, overlapY, cropInfo)
{
}

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(const SettingsEffectDeepRestorerEx& other)
    : BaseSettingsNeural(other), SettingsImpl(other)
{
}

SettingsEffectDeepRestorerEx::~SettingsEffectDeepRestorerEx() = default;

SettingsEffectDeepRestorerEx& SettingsEffectDeepRestorerEx::operator=(const SettingsEffectDeepRestorerEx& other)
{
    BaseSettingsEffectDeepNeuralProcessor::operator=(other);
    return *this;
}

} // namespace Orvane::Proc
