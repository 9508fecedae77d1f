#include "ModelCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <boost/exception/get_error_info.hpp>

#include <string>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;
using Orvane::Testing::ModelCoreFactories;
using Orvane::Testing::TestFrames;

namespace {

std::shared_ptr<NeuralResult> RunTask(NeuralType type, const ModelCoreFactories& factories, uint32_t width,
                                      uint32_t height, const Color& color = Color(90, 140, 200))
{
    const std::shared_ptr<NeuralBase> task = CreateNeural(type, ImplName::Default, &factories);
    EXPECT_TRUE(task);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, width, height, color);
    return task->Process(frame);
}

} // namespace

TEST(CreateNeuralTest, KindsOutsideTheTableGiveNothingWithoutError)
{
    const ModelCoreFactories factories;
    EXPECT_FALSE(CreateNeural(static_cast<NeuralType>(8), ImplName::Default, &factories));
    EXPECT_FALSE(CreateNeural(static_cast<NeuralType>(-1), ImplName::Default, &factories));
}

TEST(CreateNeuralTest, MissingModelFailsTheConstruction)
{
    const ModelCoreFactories factories("haze-0"); // holds only the haze detector
    try {
        CreateNeural(NeuralType::Adjuster, ImplName::Default, &factories);
        FAIL() << "created";
    } catch (const NeuralException& e) {
        EXPECT_EQ(NeuralError::ModelFileNotFound, *boost::get_error_info<TagNeuralErrorCode>(e));
    }
    EXPECT_TRUE(CreateNeural(NeuralType::HazeDetector, ImplName::Default, &factories));
}

TEST(NeuralBaseTest, LargeFrameReachesTheModelAtTheTasksSizeAndTheCallersFrameStays)
{
    const ModelCoreFactories factories;
    const std::shared_ptr<NeuralBase> adjuster = CreateNeural(NeuralType::Adjuster, ImplName::Default, &factories);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 4000, 3000, Color(255, 0, 0));
    const IDataVideo* before = frame.get();
    adjuster->Process(frame);
    EXPECT_EQ(before, frame.get());
    EXPECT_EQ(4000u, frame->GetFrameInfo().width);

    const auto inputs = factories.Model(ModelFileId::DeepAdjuster256)->Inputs();
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(256, inputs[0].width);
    EXPECT_EQ(256, inputs[0].height);
    // The content preset asks for RGB: the red frame arrives as red.
    EXPECT_EQ(3, inputs[0].channels);
    EXPECT_EQ(ChannelOrder::Rgb, inputs[0].order);
    EXPECT_EQ((std::vector<uint8_t>{255, 0, 0}),
              std::vector<uint8_t>(inputs[0].pixels.begin(), inputs[0].pixels.begin() + 3));
}

TEST(AdjusterTest, ReturnsTheModelsSixValuesUnchanged)
{
    const ModelCoreFactories factories;
    EXPECT_EQ((std::vector<float>{-0.25f, 0.1f, 0.5f, 0.75f, 1.0f, 1.5f}),
              RunTask(NeuralType::Adjuster, factories, 300, 200)->GetFloatVectorResult());
    EXPECT_THROW(RunTask(NeuralType::Adjuster, factories, 300, 200)->GetDouble(), std::bad_variant_access);
}

struct AlignerRow
{
    const char* name;
    const char* scenario;
    uint32_t width;
    uint32_t height;
    double degrees;
    double tolerance;
};

class AlignerTest : public ::testing::TestWithParam<AlignerRow>
{};

TEST_P(AlignerTest, CorrectsTheModelsAngleForTheFramesProportions)
{
    const AlignerRow& row = GetParam();
    const ModelCoreFactories factories(row.scenario);
    EXPECT_NEAR(row.degrees, RunTask(NeuralType::Aligner, factories, row.width, row.height)->GetDouble(),
                row.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Angles, AlignerTest,
                         ::testing::Values(AlignerRow{"Landscape", "tasks", 2000, 1000, 6.7128, 1e-4},
                                           AlignerRow{"Portrait", "tasks", 1000, 2000, 25.2111, 1e-4},
                                           AlignerRow{"SquareTop", "tasks", 500, 500, 13.2463, 1e-9},
                                           AlignerRow{"SquareLevel", "aligner-0.5", 500, 500, 0.0, 0.0},
                                           AlignerRow{"SquareBottom", "aligner-0", 500, 500, -13.2463, 1e-9},
                                           AlignerRow{"FourByThree", "aligner-0.75", 4000, 3000, 4.9771, 1e-4},
                                           AlignerRow{"NoClamp", "aligner-1.5", 500, 500, 26.4926, 1e-9}),
                         Testing::RowName());

struct DecisionRow
{
    const char* name;
    NeuralType type;
    const char* scenario;
    bool expected;
};

class DetectorTest : public ::testing::TestWithParam<DecisionRow>
{};

TEST_P(DetectorTest, DecidesFromTheModelsValues)
{
    const DecisionRow& row = GetParam();
    const ModelCoreFactories factories(row.scenario);
    EXPECT_EQ(row.expected, RunTask(row.type, factories, 120, 80)->GetBool());
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, DetectorTest,
    ::testing::Values(DecisionRow{"HazeBelowHalf", NeuralType::HazeDetector, "haze-0.49", false},
                      DecisionRow{"HazeHalf", NeuralType::HazeDetector, "tasks", true},
                      DecisionRow{"HazeHigh", NeuralType::HazeDetector, "haze-0.97", true},
                      DecisionRow{"HazeMinusHalf", NeuralType::HazeDetector, "haze-minus0.5", true},
                      DecisionRow{"HazeZero", NeuralType::HazeDetector, "haze-0", false},
                      DecisionRow{"HazeNotANumber", NeuralType::HazeDetector, "haze-nan", false},
                      DecisionRow{"HorizonSecondHigher", NeuralType::HorizonDetector, "tasks", true},
                      DecisionRow{"HorizonFirstHigher", NeuralType::HorizonDetector, "horizon-0.7-0.3", false},
                      DecisionRow{"HorizonTie", NeuralType::HorizonDetector, "horizon-0.5-0.5", true},
                      DecisionRow{"HorizonNotANumber", NeuralType::HorizonDetector, "horizon-nan-1", false}),
    Testing::RowName());

TEST(DetectorTest, DetectorsFollowWhatTheModelSees)
{
    const ModelCoreFactories factories("brightness");
    EXPECT_TRUE(RunTask(NeuralType::HazeDetector, factories, 64, 64, Color::White())->GetBool());
    EXPECT_FALSE(RunTask(NeuralType::HazeDetector, factories, 64, 64, Color::Black())->GetBool());
    EXPECT_TRUE(RunTask(NeuralType::HorizonDetector, factories, 64, 64, Color::White())->GetBool());
    EXPECT_FALSE(RunTask(NeuralType::HorizonDetector, factories, 64, 64, Color::Black())->GetBool());
    EXPECT_NEAR(1.0, RunTask(NeuralType::ImageQualityAssessment, factories, 64, 64, Color::White())->GetDouble(), 1e-5);
}

TEST(ImageQualityAssessmentTest, ReturnsTheModelsValueAtItsOwnInputSize)
{
    const ModelCoreFactories factories;
    EXPECT_EQ(1.25, RunTask(NeuralType::ImageQualityAssessment, factories, 640, 480)->GetDouble());
    const auto inputs = factories.Model(ModelFileId::ImageQualityAssessment)->Inputs();
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(224, inputs[0].width);
    EXPECT_EQ(224, inputs[0].height);
    EXPECT_EQ(-0.5,
              RunTask(NeuralType::ImageQualityAssessment, ModelCoreFactories("iqa-negative"), 64, 64)->GetDouble());
}

TEST(SegmentationTest, ReturnsTheModelsMaskAsBytesAtTheModelsSize)
{
    const ModelCoreFactories factories;
    // The mask model answers the grey level of the (BGR) input: (0 + 0 + 255) / 3.
    const std::vector<uint8_t> mask =
        RunTask(NeuralType::Segmentation, factories, 64, 48, Color(255, 0, 0))->GetUint8VectorResult();
    EXPECT_EQ(std::vector<uint8_t>(320 * 320, 85), mask);

    const auto inputs = factories.Model(ModelFileId::DeepSegmentor320)->Inputs();
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(320, inputs[0].width);
    EXPECT_EQ(ChannelOrder::Bgr, inputs[0].order);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255}),
              std::vector<uint8_t>(inputs[0].pixels.begin(), inputs[0].pixels.begin() + 3));
}

TEST(NeuralTaskTest, ShortOutputsAreNeuralExceptionsNotReadsPastTheEnd)
{
    const ModelCoreFactories factories("short");
    for (NeuralType type : {NeuralType::Adjuster, NeuralType::HorizonDetector, NeuralType::AutoTagger}) {
        SCOPED_TRACE(static_cast<int>(type));
        const std::shared_ptr<NeuralBase> task = CreateNeural(type, ImplName::Default, &factories);
        boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 32, 32);
        EXPECT_THROW(task->Process(frame), NeuralException);
        // The task stays usable.
        EXPECT_THROW(task->Process(frame), NeuralException);
    }
}
