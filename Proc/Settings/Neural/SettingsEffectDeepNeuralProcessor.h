#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// Parameters of the generic neural processor: the channels fed to and
/// delivered by the model and the largest input a fixed-size model is given.
/// Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepNeuralProcessor
    : public SettingsImpl<SettingsEffectDeepNeuralProcessor, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_NEURAL_PROCESSOR"};

    SettingsEffectDeepNeuralProcessor();
    /// The output channels follow the input channels.
    SettingsEffectDeepNeuralProcessor(int inputChannels, int widthLimit, int heightLimit);
    SettingsEffectDeepNeuralProcessor(const SettingsEffectDeepNeuralProcessor& other);
    ~SettingsEffectDeepNeuralProcessor() override;
    SettingsEffectDeepNeuralProcessor& operator=(const SettingsEffectDeepNeuralProcessor& other);

    int GetInputChannels() const { return m_inputChannels; }
    void SetInputChannels(int channels) { m_inputChannels = channels; }
    /// The output channels when set (greater than 0), else the input channels.
    int GetOutputChannels() const;
    void SetOuputChannels(int channels) { m_outputChannels = channels; }
    int GetWidthLimit() const { return m_widthLimit; }
    void SetWidthLimit(int limit) { m_widthLimit = limit; }
    int GetHeightLimit() const { return m_heightLimit; }
    void SetHeightLimit(int limit) { m_heightLimit = limit; }

private:
    int m_inputChannels = 3;
    int m_outputChannels = -1;
    int m_widthLimit = 3072;
    int m_heightLimit = 3072;
};

} // namespace Orvane::Proc
