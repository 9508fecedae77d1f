#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

namespace Orvane::Proc::Neural {

namespace {

/// The mask of a photo's main subject at the model's resolution (320 x 320,
/// one byte a pixel, row by row).
class Segmentation final : public NeuralBase
{
public:
    explicit Segmentation(const NeuralBaseInitializer& initializer)
        : NeuralBase(initializer, ModelFileId::DeepSegmentor320)
    {
        ModelPreset preset = GetPreset(ModelPreset::ColorToGray);
        // The mask is the model's second output, its height and width axes.
        TensorDescriptor& mask = preset.outputs.at(0);
        mask.axisCount = 2;
        mask.axes = {{2, 3, 0, 0}};
        mask.index = 1;
        preset.inputs.at(0).index = 0;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(320, 320, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        std::vector<uint8_t> bytes(output.count, 0);
        // Saturating: values outside the output's range become 0 or 255.
        CopySpan(output, SpanByte(output, bytes.data()));
        return std::make_shared<NeuralResult>(std::move(bytes));
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeSegmentation(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<Segmentation>(initializer);
}

} // namespace Orvane::Proc::Neural
