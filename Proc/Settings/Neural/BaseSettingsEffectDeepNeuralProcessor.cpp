#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

BaseSettingsEffectDeepNeuralProcessor::BaseSettingsEffectDeepNeuralProcessor() = default;

BaseSettingsEffectDeepNeuralProcessor::BaseSettingsEffectDeepNeuralProcessor(const BaseSettingsNeural& neural)
    : BaseSettingsNeural(neural)
{
}

BaseSettingsEffectDeepNeuralProcessor::BaseSettingsEffectDeepNeuralProcessor(int overlapX, int overlapY,
                                                                             const CropInfo& cropInfo)
    : m_overlapX(overlapX), m_overlapY(overlapY), m_cropInfo(cropInfo)
{
}

// Names the virtual neural part so that a copy made as the most derived object
// keeps it (see BaseSettingsDeepNeuralModel).
BaseSettingsEffectDeepNeuralProcessor::BaseSettingsEffectDeepNeuralProcessor(
    const BaseSettingsEffectDeepNeuralProcessor& other)
    : BaseSettingsNeural(other),
      SettingsImpl(other),
      m_overlapX(other.m_overlapX),
      m_overlapY(other.m_overlapY),
      m_cropInfo(other.m_cropInfo)
{
}

BaseSettingsEffectDeepNeuralProcessor::~BaseSettingsEffectDeepNeuralProcessor() = default;

BaseSettingsEffectDeepNeuralProcessor&
BaseSettingsEffectDeepNeuralProcessor::operator=(const BaseSettingsEffectDeepNeuralProcessor& other)
{
    BaseSettingsNeural::operator=(other);
    m_overlapX = other.m_overlapX;
    m_overlapY = other.m_overlapY;
    m_cropInfo = other.m_cropInfo;
    return *this;
}

} // namespace Orvane::Proc
