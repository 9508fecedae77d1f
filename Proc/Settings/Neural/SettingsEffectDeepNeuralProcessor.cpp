#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

SettingsEffectDeepNeuralProcessor::SettingsEffectDeepNeuralProcessor() = default;

SettingsEffectDeepNeuralProcessor::SettingsEffectDeepNeuralProcessor(int inputChannels, int widthLimit, int heightLimit)
    : m_inputChannels(inputChannels), m_outputChannels(-1), m_widthLimit(widthLimit), m_heightLimit(heightLimit)
{
}

SettingsEffectDeepNeuralProcessor::SettingsEffectDeepNeuralProcessor(const SettingsEffectDeepNeuralProcessor& other) =
    default;
SettingsEffectDeepNeuralProcessor::~SettingsEffectDeepNeuralProcessor() = default;
SettingsEffectDeepNeuralProcessor&
SettingsEffectDeepNeuralProcessor::operator=(const SettingsEffectDeepNeuralProcessor& other) = default;

int SettingsEffectDeepNeuralProcessor::GetOutputChannels() const
{
    return m_outputChannels > 0 ? m_outputChannels : m_inputChannels;
}

} // namespace Orvane::Proc
