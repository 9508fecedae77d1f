#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

namespace Orvane::Proc::Neural {

namespace {

/// A photo's quality rating: the model's value as it is.
class ImageQualityAssessment final : public NeuralBase
{
public:
    explicit ImageQualityAssessment(const NeuralBaseInitializer& initializer)
        : NeuralBase(initializer, ModelFileId::ImageQualityAssessment)
    {
        ModelPreset preset = GetPreset(ModelPreset::Content);
        preset.outputs.at(0).valueCount = 1;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(224, 224, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        return std::make_shared<NeuralResult>(static_cast<double>(RequireValues(output, 1)[0]));
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeImageQualityAssessment(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<ImageQualityAssessment>(initializer);
}

} // namespace Orvane::Proc::Neural
