#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"

namespace Orvane::Proc {

SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor() = default;

// Each base part is built as an object of its own and copied in; their neural
// parts are not copied (this class builds the shared one), so it keeps its
// defaults.
SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor(int width, int height, int channels,
                                                                       int overlapX, int overlapY,
                                                                       const CropInfo& cropInfo)
    : BaseSettingsNeural(),
      SettingsImpl(BaseSettingsDeepNeuralModel(width, height, channels),
                   BaseSettingsEffectDeepNeuralProcessor(overlapX, overlapY, cropInfo))
{
}

// This class is the most derived one for its shared neural part, so it alone
// decides how that part is built: copied here, or the model id and flags would
// be lost on every copy and Clone.
SettingsEffectDeepNeuralFragmentor::SettingsEffectDeepNeuralFragmentor(const SettingsEffectDeepNeuralFragmentor& other)
    : BaseSettingsNeural(other), SettingsImpl(other)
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

} // namespace Orvane::Proc
