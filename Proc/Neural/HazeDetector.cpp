#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

#include <cmath>

namespace Orvane::Proc::Neural {

namespace {

/// Whether a photo is hazy: the model's value rounded to the nearest integer
/// (halves away from zero) is not 0.
class HazeDetector final : public NeuralBase
{
public:
    explicit HazeDetector(const NeuralBaseInitializer& initializer)
        : NeuralBase(initializer, ModelFileId::DeepHazeDetector256)
    {
        ModelPreset preset = GetPreset(ModelPreset::Content);
        preset.outputs.at(0).valueCount = 1;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(256, 256, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        const float a = RequireValues(output, 1)[0];
        // lroundf is undefined for values that do not fit a long; those are
        // far from 0 and count as haze, not-a-number does not.
        const bool hazy = std::isnan(a) ? false : (std::fabs(a) >= 0.5f);
        return std::make_shared<NeuralResult>(hazy);
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeHazeDetector(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<HazeDetector>(initializer);
}

} // namespace Orvane::Proc::Neural
