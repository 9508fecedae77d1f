#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"

namespace Orvane::Proc {

SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor() = default;

SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor(int width, int height, int channels,
                                                                       int overlapX, int overlapY,
                                                                       const CropInfo& cropInfo)
    : BaseSettingsNeural()
    , BaseSettingsDeepNeuralModel(width, height, channels)
    , BaseSettingsEffectDeepNeuralProcessor(overlapX, overlapY, cropInfo)
{
}

// This class is the most derived one for its shared neural part, so it alone
// decides how that part is built: copied here, or the model id and flags would
// be lost on every copy and Clone.
SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor(const SettingsEffectDeepNeuralFragmentor& other)
    : BaseSettingsNeural(other)
    , BaseSettingsDeepNeuralModel(other)
    , BaseSettingsEffectDeepNeuralProcessor(other)
{
}

SettingsEffectDeepNeuralFragmentor::~SettingsEffectDeepNeuralFragmentor() = default;

SettingsEffectDeepNeuralFragmentor&
SettingsEffectDeepNeuralFragmentor::operator=(const SettingsEffectDeepNeuralFragmentor& other)
{
    // Each base assigns the shared neural part first; assigning it twice is
    // harmless.
    BaseSettingsDeepNeuralModel::operator=(other);
    BaseSettingsEffectDeepNeuralProcessor::operator=(other);
    return *this;
}

const std::string& SettingsEffectDeepNeuralFragmentor::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepNeuralFragmentor::Clone() const
{
    return new SettingsEffectDeepNeuralFragmentor(*this);
}

bool SettingsEffectDeepNeuralFragmentor::IsEqualTo(const Settings& other) const
{
    return BaseSettingsDeepNeuralModel::operator==(dynamic_cast<const SettingsEffectDeepNeuralFragmentor&>(other));
}

} // namespace Orvane::Proc
