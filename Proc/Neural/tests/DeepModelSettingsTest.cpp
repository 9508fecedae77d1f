#include "Proc/Neural/DeepModelSettings.h"

#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc::Neural;

namespace {

// Answers a point-segmentation run with what it was given.
class EchoModel final : public IDeepNeuralModel
{
public:
    void Run(Bindings&) const override {}

    void RunPointSegmentation(std::vector<float>& output, const ImageTensorFormat& format,
                              const std::vector<float>& image, const std::vector<float>& previousMask,
                              const std::vector<float>& positive, const std::vector<float>& negative) const override
    {
        output = {float(format.width),        float(format.height),   float(format.channels), float(image.size()),
                  float(previousMask.size()), float(positive.size()), float(negative.size())};
    }
};

} // namespace

TEST(PrepareTensorTest, LaysChannelsOutAsPlanesWithTheSettingsFlags)
{
    // Two pixels: (10, 20, 30) and (40, 50, 60).
    const std::vector<uint8_t> pixels = {10, 20, 30, 40, 50, 60};
    Proc::BaseSettingsDeepNeuralModel settings(2, 1, 3);
    settings.SetDoNormalizeInput(false);
    settings.SetSwapRB(false);
    EXPECT_EQ((std::vector<float>{10, 40, 20, 50, 30, 60}),
              PrepareTensor(settings, IDeepNeuralModel::Plane{pixels.data(), 6}));
    settings.SetSwapRB(true);
    EXPECT_EQ((std::vector<float>{30, 60, 20, 50, 10, 40}),
              PrepareTensor(settings, IDeepNeuralModel::Plane{pixels.data(), 6}));
    settings.SetSwapRB(false);
    settings.SetDoNormalizeInput(true);
    EXPECT_FLOAT_EQ(60.0f / 255.0f, PrepareTensor(settings, IDeepNeuralModel::Plane{pixels.data(), 6}).back());

    EXPECT_THROW(PrepareTensor(settings, IDeepNeuralModel::Plane{pixels.data(), 5}), std::invalid_argument);
    EXPECT_THROW(PrepareTensor(settings, IDeepNeuralModel::Plane{nullptr, 6}), std::invalid_argument);
    EXPECT_THROW(PrepareTensor(Proc::BaseSettingsDeepNeuralModel(2, 1, 2), IDeepNeuralModel::Plane{pixels.data(), 6}),
                 std::invalid_argument);
}

TEST(DeepModelSettingsTest, PointSegmentationRunsAtTheSettingsInputSize)
{
    const Proc::BaseSettingsDeepNeuralModel settings(64, 48, 3);
    const std::vector<float> image(64 * 48 * 3), plane(64 * 48);
    std::vector<float> output;
    RunPointSegmentation(EchoModel(), output, settings, image, plane, plane, plane);
    EXPECT_EQ((std::vector<float>{64, 48, 3, 64 * 48 * 3, 64 * 48, 64 * 48, 64 * 48}), output);
}
