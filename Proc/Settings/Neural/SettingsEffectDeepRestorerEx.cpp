#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"

namespace Orvane::Proc {

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx() = default;

// The neural part is a virtual base, built by this most derived class: every
// constructor that copies from another object names it, or the model id and
// flags would silently take their defaults.
SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(const BaseSettingsEffectDeepNeuralProcessor& processor)
    : BaseSettingsNeural(processor)
    , BaseSettingsEffectDeepNeuralProcessor(processor)
{
}

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(int overlapX, int overlapY, const CropInfo& cropInfo)
    : BaseSettingsNeural()
    , BaseSettingsEffectDeepNeuralProcessor(overlapX, overlapY, cropInfo)
{
}

SettingsEffectDeepRestorerEx::SettingsEffectDeepRestorerEx(const SettingsEffectDeepRestorerEx& other)
    : BaseSettingsNeural(other)
    , BaseSettingsEffectDeepNeuralProcessor(other)
{
}

SettingsEffectDeepRestorerEx::~SettingsEffectDeepRestorerEx() = default;

SettingsEffectDeepRestorerEx& SettingsEffectDeepRestorerEx::operator=(const SettingsEffectDeepRestorerEx& other)
{
    BaseSettingsEffectDeepNeuralProcessor::operator=(other);
    return *this;
}

const std::string& SettingsEffectDeepRestorerEx::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepRestorerEx::Clone() const
{
    return new SettingsEffectDeepRestorerEx(*this);
}

bool SettingsEffectDeepRestorerEx::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepRestorerEx&>(other));
}

} // namespace Orvane::Proc
