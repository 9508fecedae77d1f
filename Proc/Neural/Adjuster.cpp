#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

namespace Orvane::Proc::Neural {

namespace {

/// Six tone corrections of a photo (brightness, contrast, vibrance, exposure,
/// shadows, highlights), each a position from 0 to 1 with 0.5 for no change,
/// in the model's order and unchanged.
class Adjuster final : public NeuralBase
{
public:
    static constexpr uint32_t VALUES = 6;

    explicit Adjuster(const NeuralBaseInitializer& initializer) : NeuralBase(initializer, ModelFileId::DeepAdjuster256)
    {
        ModelPreset preset = GetPreset(ModelPreset::Content);
        preset.outputs.at(0).valueCount = VALUES;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(256, 256, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        return CopySpanData(RequireValues(output, VALUES));
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeAdjuster(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<Adjuster>(initializer);
}

} // namespace Orvane::Proc::Neural
