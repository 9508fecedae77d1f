// Grey conversion, morphology and remapping of the OpenCV effect module,
// created by class id through an effect factory over the loaded module.
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "MediaKinds/DataVideoFF.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Orvane;
using Proc::IDataVideo;
typedef Testing::TestFrames::Rows Bytes;

namespace {

using Testing::Create;
using Testing::Factories;

using Testing::TestFrames;

struct GreyRow
{
    const char* name;
    Proc::SettingsEffectGrayscale::Method method;
    PixFmt format;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> expected;
};

class GrayscaleEffectTest : public ::testing::TestWithParam<GreyRow>
{};

TEST_P(GrayscaleEffectTest, GivesAOnePlaneGreyFrame)
{
    const GreyRow& row = GetParam();
    const uint32_t width = static_cast<uint32_t>(row.expected.size());
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(row.format, width, {row.pixels});
    boost::intrusive_ptr<IDataVideo> frame = input;
    Create(Proc::SettingsEffectGrayscale(row.method))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::RowsOf(frame), Bytes{row.expected});
    EXPECT_EQ(TestFrames::RowsOf(input), Bytes{row.pixels});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GrayscaleEffectTest,
    ::testing::Values(
        GreyRow{"LuminosityOfRgb",
                Proc::SettingsEffectGrayscale::Luminosity,
                PIX_FMT_RGB24,
                {200, 100, 50, 255, 255, 255, 0, 0, 0},
                {124, 255, 0}},
        GreyRow{"LuminosityOfBgra", Proc::SettingsEffectGrayscale::Luminosity, PIX_FMT_BGRA, {50, 100, 200, 7}, {124}},
        GreyRow{"AverageOfRgb", Proc::SettingsEffectGrayscale::Average, PIX_FMT_RGB24, {200, 100, 50}, {116}},
        GreyRow{"LightnessOfRgb", Proc::SettingsEffectGrayscale::Lightness, PIX_FMT_RGB24, {200, 100, 51}, {125}},
        GreyRow{"GreyStaysGrey", Proc::SettingsEffectGrayscale::Average, PIX_FMT_GRAY8, {9, 200}, {9, 200}}),
    Testing::RowName());

TEST(GrayscaleEffectTest, MethodNoneLeavesTheFrame)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_RGB24, 1, {{1, 2, 3}});
    boost::intrusive_ptr<IDataVideo> frame = input;
    Create(Proc::SettingsEffectGrayscale())->Process(frame);
    EXPECT_EQ(frame, input);
}

struct MorphologyRow
{
    const char* name;
    Proc::SettingsEffectMorphology settings;
    Bytes input;
    Bytes expected;
};

class MorphologyEffectTest : public ::testing::TestWithParam<MorphologyRow>
{};

TEST_P(MorphologyEffectTest, ShapesTheMask)
{
    const MorphologyRow& row = GetParam();
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 5, row.input);
    Create(row.settings)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::RowsOf(frame), row.expected);
}

const Bytes DOT{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
const Bytes HOLE{{255, 255, 255, 255, 255},
                 {255, 255, 255, 255, 255},
                 {255, 255, 0, 255, 255},
                 {255, 255, 255, 255, 255},
                 {255, 255, 255, 255, 255}};
const Bytes BLOCK{{0, 0, 0, 0, 0}, {0, 255, 255, 0, 0}, {0, 255, 255, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
const Bytes WHITE(5, std::vector<uint8_t>(5, 255));
const Bytes BLACK(5, std::vector<uint8_t>(5, 0));

INSTANTIATE_TEST_SUITE_P(
    Rows, MorphologyEffectTest,
    ::testing::Values(
        MorphologyRow{
            "DilateGrowsADotByTheKernel",
            Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Dilate, 1,
                                           Proc::SettingsEffectMorphology::Rectangle, 3),
            DOT,
            {{0, 0, 0, 0, 0}, {0, 255, 255, 255, 0}, {0, 255, 255, 255, 0}, {0, 255, 255, 255, 0}, {0, 0, 0, 0, 0}}},
        MorphologyRow{"DilateWithACross",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Dilate, 1,
                                                     Proc::SettingsEffectMorphology::Cross, 3),
                      DOT,
                      {{0, 0, 0, 0, 0}, {0, 0, 255, 0, 0}, {0, 255, 255, 255, 0}, {0, 0, 255, 0, 0}, {0, 0, 0, 0, 0}}},
        MorphologyRow{"ErodeRemovesADot",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Erode, 1,
                                                     Proc::SettingsEffectMorphology::Rectangle, 3),
                      DOT, BLACK},
        MorphologyRow{"OpenRemovesASpeck",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Open, 3,
                                                     Proc::SettingsEffectMorphology::Rectangle, 2),
                      DOT, BLACK},
        MorphologyRow{"CloseFillsAHole",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Close, 1,
                                                     Proc::SettingsEffectMorphology::Rectangle, 2),
                      HOLE, WHITE},
        MorphologyRow{"ClosingWithAnEvenKernelKeepsABlockInPlace",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Close, 1,
                                                     Proc::SettingsEffectMorphology::Rectangle, 2),
                      BLOCK, BLOCK},
        MorphologyRow{"OpeningWithAnEvenKernelKeepsABlockInPlace",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Open, 1,
                                                     Proc::SettingsEffectMorphology::Rectangle, 2),
                      BLOCK, BLOCK},
        MorphologyRow{"NoIterationsLeaveTheMask",
                      Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Close, 0,
                                                     Proc::SettingsEffectMorphology::Rectangle, 2),
                      HOLE, HOLE}),
    Testing::RowName());

TEST(MorphologyEffectTest, ColourFramesAreShapedChannelByChannelInTheirFormat)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_RGB24, 3, {{0, 0, 9, 200, 0, 9, 0, 0, 9}});
    Create(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Dilate, 1,
                                          Proc::SettingsEffectMorphology::Rectangle, 3))
        ->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{200, 0, 9, 200, 0, 9, 200, 0, 9}}));
}

TEST(RemappingEffectTest, EachPixelShowsThePositionTheFunctionGives)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(
        PIX_FMT_RGB24, 4, {{10, 1, 2, 20, 1, 2, 30, 1, 2, 40, 1, 2}, {50, 1, 2, 60, 1, 2, 70, 1, 2, 80, 1, 2}});
    std::vector<std::pair<int32_t, int32_t>> calls;
    // Mirrored left to right, and the last column half a pixel in: a mean.
    Proc::SettingsEffectRemapping settings([&calls](int32_t x, int32_t y) {
        calls.emplace_back(x, y);
        return std::pair<float, float>(x == 3 ? 0.5f : float(3 - x), float(y));
    });
    boost::intrusive_ptr<IDataVideo> frame = input;
    Create(settings)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::RowsOf(frame),
              (Bytes{{40, 1, 2, 30, 1, 2, 20, 1, 2, 15, 1, 2}, {80, 1, 2, 70, 1, 2, 60, 1, 2, 55, 1, 2}}));
    EXPECT_EQ(calls.size(), 8u);
    EXPECT_EQ(TestFrames::RowsOf(input)[0][0], 10);
}

TEST(RemappingEffectTest, PositionsOutsideThePictureTakeItsNearestEdge)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{10, 20, 30}});
    Create(Proc::SettingsEffectRemapping([](int32_t x, int32_t y) {
        return std::pair<float, float>(float(x) - 5.0f, float(y) + 9.0f);
    }))->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{10, 10, 10}}));
}

TEST(RemappingEffectTest, PlanarFramesAreRemappedThroughAPackedFormatAndComeBackInTheirOwn)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_YUV420P, Conf::FrameInfo(4, 4));
    frame->Fill(Proc::Color(30, 140, 200));
    Create(Proc::SettingsEffectRemapping([](int32_t x, int32_t y) {
        return std::pair<float, float>(float(y), float(x));
    }))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUV420P);
}

} // namespace
