#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

namespace Orvane::Proc::Neural {

namespace {

/// Whether a photo shows a horizon to straighten by: the second of the
/// model's two class scores is at least the first.
class HorizonDetector final : public NeuralBase
{
public:
    explicit HorizonDetector(const NeuralBaseInitializer& initializer)
        : NeuralBase(initializer, ModelFileId::DeepHorizonDetector)
    {
        ModelPreset preset = GetPreset(ModelPreset::Geometry);
        preset.outputs.at(0).valueCount = 2;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(256, 256, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        const SpanFloatConst& scores = RequireValues(output, 2);
        // Not-a-number compares false.
        return std::make_shared<NeuralResult>(scores[1] >= scores[0]);
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeHorizonDetector(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<HorizonDetector>(initializer);
}

} // namespace Orvane::Proc::Neural
