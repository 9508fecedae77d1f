#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

#include <cmath>

namespace Orvane::Proc::Neural {

namespace {

constexpr double kPi = 3.141592653589793;

/// The tilt of a photo in degrees; callers straighten it by rotating by the
/// negated angle.
class Aligner final : public NeuralBase
{
public:
    explicit Aligner(const NeuralBaseInitializer& initializer) : NeuralBase(initializer, ModelFileId::DeepAligner)
    {
        ModelPreset preset = GetPreset(ModelPreset::Geometry);
        preset.outputs.at(0).valueCount = 1;
        SetPreset(preset);
        SetInputResizer(Conf::FrameInfo(256, 256, 1, 1));
    }

    using NeuralBase::ProcessSingle;
    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output,
                                                const Conf::FrameInfo& frameInfo) const override
    {
        const float y = RequireValues(output, 1)[0];
        // The model maps -13.2463 to +13.2463 degrees onto 0 to 1, on the square
        // it saw; the tangent is scaled back to the photo's proportions.
        const double modelAngle = static_cast<double>(y) * 26.4926 - 13.2463;
        const double tangent = std::tan(modelAngle * kPi / 180.0) * static_cast<double>(frameInfo.height)
                               / static_cast<double>(frameInfo.width);
        return std::make_shared<NeuralResult>(std::atan(tangent) * 180.0 / kPi);
    }
};

} // namespace

std::shared_ptr<NeuralBase> MakeAligner(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<Aligner>(initializer);
}

} // namespace Orvane::Proc::Neural
