#include "GlimmoraDeepNeuralModel/ModelPreset.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

TensorDescriptor ImageInput(int32_t channels, ChannelOrder order)
{
    TensorDescriptor input;
    input.valueCount = channels;
    input.channelOrder = order;
    return input;
}

// An output of channel planes whose size the model decides.
TensorDescriptor ImageOutput(int32_t channels)
{
    TensorDescriptor output;
    output.valueCount = channels;
    output.height = TensorDescriptor::FOLLOW_MODEL;
    output.width = TensorDescriptor::FOLLOW_MODEL;
    return output;
}

// A short list of values.
TensorDescriptor ValueOutput()
{
    TensorDescriptor output;
    output.valueCount = 1;
    output.height = 1;
    output.width = 1;
    return output;
}

ModelPreset Make(ModelPreset::PresetId id, TensorDescriptor input, TensorDescriptor output)
{
    ModelPreset preset;
    preset.inputs.push_back(input);
    preset.outputs.push_back(output);
    preset.options.id = id;
    return preset;
}

// Image effects feed BGR planes, as their models were trained on; the tasks
// feed RGB.
const std::array<ModelPreset, 6>& Presets()
{
    static const std::array<ModelPreset, 6> presets{{
        Make(ModelPreset::ColorToColor, ImageInput(3, ChannelOrder::Bgr), ImageOutput(3)),
        Make(ModelPreset::ColorToGray, ImageInput(3, ChannelOrder::Bgr), ImageOutput(1)),
        Make(ModelPreset::GrayToColor, ImageInput(1, ChannelOrder::Bgr), ImageOutput(3)),
        Make(ModelPreset::GrayToGray, ImageInput(1, ChannelOrder::Bgr), ImageOutput(1)),
        Make(ModelPreset::Geometry, ImageInput(3, ChannelOrder::Rgb), ValueOutput()),
        Make(ModelPreset::Content, ImageInput(3, ChannelOrder::Rgb), ValueOutput()),
    }};
    return presets;
}

} // namespace

const ModelPreset& GetPreset(ModelPreset::PresetId id)
{
    const auto& presets = Presets();
    const auto position = static_cast<int32_t>(id);
    if (position < 0 || position >= static_cast<int32_t>(presets.size()))
        throw std::out_of_range("Unknown model preset " + std::to_string(position));
    return presets[static_cast<size_t>(position)];
}

} // namespace Orvane::Proc::Neural
