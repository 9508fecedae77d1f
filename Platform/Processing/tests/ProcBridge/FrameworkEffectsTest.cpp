#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsFrameDownloader.h"
#include "ParamCore/SettingsFrameUploader.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IResize.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Orvane;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

/// A custom dimension left free, to follow the other.
constexpr uint32_t FREE = 0xFFFFFFFFu;

const boost::intrusive_ptr<Proc::IEffectFactory>& Effects()
{
    return Core::CoreRegistry::Instance().GetEffectFactory();
}

struct OneInputCase
{
    const char* name;
    std::function<std::unique_ptr<Proc::Settings>()> settings;
    PixFmt format;
    uint32_t width;
    Bytes input;
    PixFmt outFormat;
    uint32_t outWidth;
    Bytes output;
};

void PrintTo(const OneInputCase& c, std::ostream* os)
{
    *os << c.name;
}

template <class T, class... A>
std::function<std::unique_ptr<Proc::Settings>()> Make(A... args)
{
    return [=] { return std::unique_ptr<Proc::Settings>(new T(args...)); };
}

std::function<std::unique_ptr<Proc::Settings>()> Resizer(std::function<void(Proc::SettingsResizer&)> fill)
{
    return [=] {
        auto s = std::make_unique<Proc::SettingsResizer>();
        fill(*s);
        return std::unique_ptr<Proc::Settings>(std::move(s));
    };
}

std::function<std::unique_ptr<Proc::Settings>()> Converter(std::vector<PixFmt> formats, bool alpha,
                                                           std::array<uint8_t, 3> pad = {0, 0, 0})
{
    return [=] {
        auto s = std::make_unique<Proc::SettingsColorspaceConverter>(formats, alpha);
        s->SetPadColor(pad[0], pad[1], pad[2]);
        return std::unique_ptr<Proc::Settings>(std::move(s));
    };
}

class OneInputEffectTest : public ::testing::TestWithParam<OneInputCase>
{};

TEST_P(OneInputEffectTest, GivesTheExpectedPixelsAndLeavesTheInputAlone)
{
    const OneInputCase& c = GetParam();
    const std::unique_ptr<Proc::Settings> settings = c.settings();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Effects()->CreateOneInputEffect(settings->GetClassId(), Proc::ImplNames::DEFAULT);
    ASSERT_TRUE(effect);
    effect->SetSettings(*settings);
    EXPECT_TRUE(effect->GetSettingsBase().IsEqualTo(*settings));

    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(c.format, c.width, c.input);
    input->SetTime(5);
    input->SetDuration(40000);
    boost::intrusive_ptr<IDataVideo> frame = input;
    effect->Process(frame);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), c.outFormat);
    EXPECT_EQ(frame->GetFrameInfo().width, c.outWidth);
    EXPECT_EQ(frame->GetFrameInfo().height, c.output.size());
    EXPECT_EQ(TestFrames::RowsOf(frame), c.output);
    EXPECT_EQ(frame->GetTime(), 5);
    EXPECT_EQ(frame->GetDuration(), 40000);
    EXPECT_EQ(TestFrames::RowsOf(input), c.input) << "the input frame's pixels changed";

    const Core::Property statistic = effect->GetStatistic();
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_COUNT]), 1);
    EXPECT_EQ(statistic[Core::PerformanceTimer::IMPL_NAME].GetString(),
              settings->GetClassId() + "_" + Proc::ImplNames::FFMPEG);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, OneInputEffectTest,
    ::testing::Values(
        OneInputCase{"FlipHorizontal",
                     Make<Proc::SettingsEffectFlip>(true, false),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     3,
                     {{3, 2, 1}, {6, 5, 4}}},
        OneInputCase{"FlipVertical",
                     Make<Proc::SettingsEffectFlip>(false, true),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     3,
                     {{4, 5, 6}, {1, 2, 3}}},
        OneInputCase{"FlipBoth",
                     Make<Proc::SettingsEffectFlip>(true, true),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     3,
                     {{6, 5, 4}, {3, 2, 1}}},
        OneInputCase{"FlipRgbKeepsPixelsWhole",
                     Make<Proc::SettingsEffectFlip>(true, false),
                     PIX_FMT_RGB24,
                     2,
                     {{1, 2, 3, 4, 5, 6}},
                     PIX_FMT_RGB24,
                     2,
                     {{4, 5, 6, 1, 2, 3}}},
        OneInputCase{"FlipNone",
                     Make<Proc::SettingsEffectFlip>(false, false),
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}},
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}}},
        OneInputCase{"Transpose90",
                     Make<Proc::SettingsEffectTranspose>(90),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     2,
                     {{4, 1}, {5, 2}, {6, 3}}},
        OneInputCase{"Transpose180",
                     Make<Proc::SettingsEffectTranspose>(180),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     3,
                     {{6, 5, 4}, {3, 2, 1}}},
        OneInputCase{"Transpose270",
                     Make<Proc::SettingsEffectTranspose>(270),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     2,
                     {{3, 6}, {2, 5}, {1, 4}}},
        OneInputCase{"Transpose90Bgra",
                     Make<Proc::SettingsEffectTranspose>(90),
                     PIX_FMT_BGRA,
                     2,
                     {{1, 1, 1, 1, 2, 2, 2, 2}},
                     PIX_FMT_BGRA,
                     1,
                     {{1, 1, 1, 1}, {2, 2, 2, 2}}},
        OneInputCase{"PadReplicate",
                     Make<Proc::SettingsEffectPad>(Proc::CropInfo(1, 0, 0, 1), Proc::SettingsEffectPad::MODE_REPLICATE),
                     PIX_FMT_GRAY8,
                     2,
                     {{7, 9}},
                     PIX_FMT_GRAY8,
                     3,
                     {{7, 7, 9}, {7, 7, 9}}},
        OneInputCase{
            "PadTransparent",
            Make<Proc::SettingsEffectPad>(Proc::CropInfo(1, 0, 1, 0), Proc::SettingsEffectPad::MODE_TRANSPARENT),
            PIX_FMT_RGBA,
            1,
            {{10, 20, 30, 40}},
            PIX_FMT_RGBA,
            2,
            {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 10, 20, 30, 40}}},
        OneInputCase{
            "PadTransparentWithoutAlphaIsBlack",
            Make<Proc::SettingsEffectPad>(Proc::CropInfo(0, 1, 0, 0), Proc::SettingsEffectPad::MODE_TRANSPARENT),
            PIX_FMT_RGB24,
            1,
            {{10, 20, 30}},
            PIX_FMT_RGB24,
            2,
            {{10, 20, 30, 0, 0, 0}}},
        // The picture continues as tiles on every side: (1, 2; 3, 4) placed
        // one column in and one row down.
        OneInputCase{"PadRepeatTilesThePicture",
                     Make<Proc::SettingsEffectPad>(Proc::CropInfo(1, 2, 1, 1), Proc::SettingsEffectPad::MODE_REPEAT),
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}, {3, 4}},
                     PIX_FMT_GRAY8,
                     5,
                     {{4, 3, 4, 3, 4}, {2, 1, 2, 1, 2}, {4, 3, 4, 3, 4}, {2, 1, 2, 1, 2}}},
        OneInputCase{"PadRepeatMarginsBeyondThePicture",
                     Make<Proc::SettingsEffectPad>(Proc::CropInfo(0, 5, 0, 0), Proc::SettingsEffectPad::MODE_REPEAT),
                     PIX_FMT_RGB24,
                     2,
                     {{1, 2, 3, 4, 5, 6}},
                     PIX_FMT_RGB24,
                     7,
                     {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3}}},
        OneInputCase{"Crop",
                     Make<Proc::SettingsEffectCrop>(1u, 0u, 2u, 2u),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     2,
                     {{2, 3}, {5, 6}}},
        OneInputCase{"CropClippedToTheFrame",
                     Make<Proc::SettingsEffectCrop>(2u, 1u, 5u, 5u),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     1,
                     {{6}}},
        OneInputCase{"ResizeNearestDoubles",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(4, 2));
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{10, 10, 20, 20}, {10, 10, 20, 20}}},
        OneInputCase{"ResizeAreaAverages",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(2, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_AREA;
                         }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 3, 5, 7}, {3, 5, 7, 9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{3, 7}}},
        OneInputCase{"ResizeByScale",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomScale(0.5);
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_AREA;
                         }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 3, 5, 7}, {3, 5, 7, 9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{3, 7}}},
        OneInputCase{"ResizerMarginsOnly",
                     Resizer([](Proc::SettingsResizer& s) { s.cropLeft = 1; }),
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}},
                     PIX_FMT_GRAY8,
                     2,
                     {{2, 3}, {5, 6}}},
        OneInputCase{"ResizeFitFollowsTheHeight",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_FIT, Conf::FrameInfo(0xFFFFFFFFu, 4));
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     1,
                     {{8}, {9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{8, 8}, {8, 8}, {9, 9}, {9, 9}}},
        // A fitted side that reaches the bound is the size asked for, odd or
        // not; the other side is made even.
        OneInputCase{"ResizeFitKeepsAnOddBound",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_FIT, Conf::FrameInfo(3, 3));
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     6,
                     {{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}, {4, 4, 5, 5, 6, 6}, {4, 4, 5, 5, 6, 6}},
                     PIX_FMT_GRAY8,
                     3,
                     {{1, 2, 3}, {4, 5, 6}}},
        OneInputCase{"ResizeCustomSizeKeepsTheFramesAspect",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIZE, Conf::FrameInfo(4, 2, 9, 7));
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{10, 10, 20, 20}, {10, 10, 20, 20}}},
        OneInputCase{"ResizeStretchGivesUpTheProportions",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_STRETCH, Conf::FrameInfo(4, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     1,
                     {{8}, {9}},
                     PIX_FMT_GRAY8,
                     4,
                     {{8, 8, 8, 8}}},
        OneInputCase{"ResizeOddWidthRoundedDown",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(3, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                         }),
                     PIX_FMT_GRAY8,
                     1,
                     {{8}},
                     PIX_FMT_GRAY8,
                     2,
                     {{8, 8}}},
        OneInputCase{"ResizeReduceAveragesWhenShrinking",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(2, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_REDUCE;
                         }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 3, 5, 7}, {3, 5, 7, 9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{3, 7}}},
        OneInputCase{"ResizeReduceIsBilinearWhenGrowing",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(4, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_REDUCE;
                         }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{10, 13, 18, 20}}},
        OneInputCase{"ResizeEnlargeIsBicubicWhenGrowing",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(4, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_ENLARGE;
                         }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{9, 12, 18, 21}}},
        OneInputCase{"ResizeEnlargeAveragesWhenShrinking",
                     Resizer(
                         [](Proc::SettingsResizer& s) {
                             s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(2, 1));
                             s.oddHeightAllowed = true;
                             s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_ENLARGE;
                         }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 3, 5, 7}, {3, 5, 7, 9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{3, 7}}},
        OneInputCase{"ConvertRgbToBgr",
                     Converter({PIX_FMT_BGR24}, false),
                     PIX_FMT_RGB24,
                     1,
                     {{10, 20, 30}},
                     PIX_FMT_BGR24,
                     1,
                     {{30, 20, 10}}},
        OneInputCase{"ConvertDropsAlphaOverThePadColour",
                     Converter({PIX_FMT_RGB24}, false, {0, 0, 255}),
                     PIX_FMT_RGBA,
                     3,
                     {{200, 100, 50, 0, 200, 100, 50, 255, 200, 100, 50, 128}},
                     PIX_FMT_RGB24,
                     3,
                     {{0, 0, 255, 200, 100, 50, 100, 50, 152}}},
        OneInputCase{"ConvertGreyToBgra",
                     Converter({PIX_FMT_BGRA}, true),
                     PIX_FMT_GRAY8,
                     1,
                     {{124}},
                     PIX_FMT_BGRA,
                     1,
                     {{124, 124, 124, 255}}},
        OneInputCase{"ConvertRgbToGrey",
                     Converter({PIX_FMT_GRAY8}, true),
                     PIX_FMT_RGB24,
                     1,
                     {{200, 100, 50}},
                     PIX_FMT_GRAY8,
                     1,
                     {{124}}},
        OneInputCase{"ConvertKeepsAlphaWhenAsked",
                     Converter({PIX_FMT_BGRA}, true),
                     PIX_FMT_RGBA,
                     1,
                     {{1, 2, 3, 4}},
                     PIX_FMT_BGRA,
                     1,
                     {{3, 2, 1, 4}}},
        OneInputCase{"ConvertMakesOpaqueOtherwise",
                     Converter({PIX_FMT_BGRA}, false),
                     PIX_FMT_RGBA,
                     1,
                     {{1, 2, 3, 4}},
                     PIX_FMT_BGRA,
                     1,
                     {{3, 2, 1, 255}}},
        OneInputCase{"ConvertPrefersTheFormatThatKeepsAlpha",
                     Converter({PIX_FMT_RGB24, PIX_FMT_RGBA}, true),
                     PIX_FMT_BGRA,
                     1,
                     {{3, 2, 1, 4}},
                     PIX_FMT_RGBA,
                     1,
                     {{1, 2, 3, 4}}},
        OneInputCase{"ConvertListedFormatPassesUnchanged",
                     Converter({PIX_FMT_BGR24, PIX_FMT_GRAY8}, true),
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}},
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}}}),
    Testing::RowName());

// The ways a custom size is reached: a box the picture fits in, a box it is
// padded to, and sides taken as given.
INSTANTIATE_TEST_SUITE_P(
    ResizerModes, OneInputEffectTest,
    ::testing::Values(
        // Both sides given: exactly that size, an odd given side kept (a
        // width alone given for a 1600 by 1200 photo gives 800 by 1200).
        OneInputCase{"ResizeSidesTakesBothGivenSides",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIDES, Conf::FrameInfo(2, 3));
                         s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                     }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}},
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}, {3, 4}, {5, 6}}},
        OneInputCase{"ResizeSidesFreeWidthFollowsTheHeight",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIDES, Conf::FrameInfo(FREE, 4));
                         s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                     }),
                     PIX_FMT_GRAY8,
                     1,
                     {{8}, {9}},
                     PIX_FMT_GRAY8,
                     2,
                     {{8, 8}, {8, 8}, {9, 9}, {9, 9}}},
        OneInputCase{"ResizeFitFreeHeightFollowsTheWidth",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_FIT, Conf::FrameInfo(2, FREE));
                         s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                     }),
                     PIX_FMT_GRAY8,
                     4,
                     {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}},
                     PIX_FMT_GRAY8,
                     2,
                     {{1, 2}, {3, 4}}},
        OneInputCase{"ResizePadCentresTheFittedPicture",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_PAD, Conf::FrameInfo(4, 4));
                         s.SetPadColor(9, 9, 9);
                         s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                     }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{9, 9, 9, 9}, {10, 10, 20, 20}, {10, 10, 20, 20}, {9, 9, 9, 9}}},
        OneInputCase{"ResizePadKeepsAnOddBoxAndTheColoursAlpha",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_PAD, Conf::FrameInfo(3, 1));
                         s.SetPadColor(7, 8, 9, 0);
                     }),
                     PIX_FMT_RGBA,
                     1,
                     {{1, 2, 3, 255}},
                     PIX_FMT_RGBA,
                     3,
                     {{7, 8, 9, 0, 1, 2, 3, 255, 7, 8, 9, 0}}},
        // The way back from a reduced working copy: exactly the size given,
        // whatever the picture's proportions.
        OneInputCase{"ResizeSizeReachesAnotherShape",
                     Resizer([](Proc::SettingsResizer& s) {
                         s.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIZE, Conf::FrameInfo(4, 4));
                         s.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_NEAREST;
                     }),
                     PIX_FMT_GRAY8,
                     2,
                     {{10, 20}},
                     PIX_FMT_GRAY8,
                     4,
                     {{10, 10, 20, 20}, {10, 10, 20, 20}, {10, 10, 20, 20}, {10, 10, 20, 20}}}),
    Testing::RowName());

// Each packed layout into each other, over rows wider than one sixteen-pixel
// step, so that whole steps and the rest both count, and over narrow rows.
TEST(FrameworkEffectsTest, ConverterMovesEveryPackedLayoutIntoEveryOther)
{
    struct Layout
    {
        PixFmt format;
        uint32_t size;
        int r, g, b, a; ///< byte of each component, -1 for none
    };
    const Layout layouts[] = {{PIX_FMT_RGB24, 3, 0, 1, 2, -1}, {PIX_FMT_BGR24, 3, 2, 1, 0, -1},
                              {PIX_FMT_ARGB, 4, 1, 2, 3, 0},   {PIX_FMT_RGBA, 4, 0, 1, 2, 3},
                              {PIX_FMT_ABGR, 4, 3, 2, 1, 0},   {PIX_FMT_BGRA, 4, 2, 1, 0, 3},
                              {PIX_FMT_0RGB, 4, 1, 2, 3, -1},  {PIX_FMT_RGB0, 4, 0, 1, 2, -1},
                              {PIX_FMT_0BGR, 4, 3, 2, 1, -1},  {PIX_FMT_BGR0, 4, 2, 1, 0, -1}};
    auto colour = [](uint32_t x, uint32_t y) {
        return Proc::Color(uint8_t(x * 13 + y), uint8_t(x * 7 + 50 * y + 1), uint8_t(255 - x * 5), uint8_t(x * 11 + y));
    };
    // Rows of one and two pixels take the narrow roads.
    for (const uint32_t width : {19u, 2u, 1u})
        for (const Layout& from : layouts) {
            Bytes rows(2, std::vector<uint8_t>(width * from.size, 77));
            for (uint32_t y = 0; y < 2; ++y)
                for (uint32_t x = 0; x < width; ++x) {
                    const Proc::Color c = colour(x, y);
                    uint8_t* p = &rows[y][x * from.size];
                    p[from.r] = c.r;
                    p[from.g] = c.g;
                    p[from.b] = c.b;
                    if (from.a >= 0)
                        p[from.a] = c.a;
                }
            const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(from.format, width, rows);
            for (const Layout& to : layouts) {
                // Dropping an alpha lays the picture over the pad colour: another road.
                if (from.a >= 0 && to.a < 0)
                    continue;
                SCOPED_TRACE(std::to_string(int(from.format)) + " to " + std::to_string(int(to.format)) + ", width "
                             + std::to_string(width));
                const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter = Effects()->CreateOneInputEffect(
                    Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
                converter->SetSettings(Proc::SettingsColorspaceConverter(to.format, true));
                boost::intrusive_ptr<IDataVideo> frame = input;
                converter->Process(frame);
                ASSERT_EQ(frame->GetPixFmt(), to.format);
                const Bytes out = TestFrames::RowsOf(frame);
                for (uint32_t y = 0; y < 2; ++y)
                    for (uint32_t x = 0; x < width; ++x) {
                        const Proc::Color c = colour(x, y);
                        const uint8_t* q = &out[y][x * to.size];
                        ASSERT_EQ(q[to.r], c.r) << x;
                        ASSERT_EQ(q[to.g], c.g) << x;
                        ASSERT_EQ(q[to.b], c.b) << x;
                        if (to.a >= 0)
                            ASSERT_EQ(q[to.a], from.a >= 0 ? c.a : 255) << x;
                    }
            }
        }
}

// The core keeps frames in an X format: one filled in it and one converted
// into it from the same colour are the same bytes, padding included.
TEST(FrameworkEffectsTest, FilledAndConvertedPaddedFramesAreAlike)
{
    boost::intrusive_ptr<IDataVideo> converted = TestFrames::Make(PIX_FMT_ARGB, 17, 3, Proc::Color(30, 60, 90));
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Effects()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_BGR0, true));
    converter->Process(converted);
    EXPECT_TRUE(TestFrames::SamePicture(converted, TestFrames::Make(PIX_FMT_BGR0, 17, 3, Proc::Color(30, 60, 90))));
}

// Without the alpha kept, a four-byte target is opaque however the source's
// alpha was.
TEST(FrameworkEffectsTest, ConverterMakesTheWorkingFormatOpaqueWhenAsked)
{
    std::vector<uint8_t> row;
    for (uint32_t x = 0; x < 17; ++x)
        row.insert(row.end(), {uint8_t(x), 1, 2, 3});
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_ABGR, 17, {row});
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Effects()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_ARGB, false));
    converter->Process(frame);
    for (const std::vector<uint8_t>& pixel : TestFrames::PixelsOf(frame))
        EXPECT_EQ(pixel, (std::vector<uint8_t>{255, 3, 2, 1}));
}

TEST(FrameworkEffectsTest, ConverterTurnsNv12AndPal8IntoRgb)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Effects()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, false));

    boost::intrusive_ptr<IDataVideo> nv12 = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(2, 2));
    nv12->Fill(Proc::Color(200, 100, 50));
    converter->Process(nv12);
    EXPECT_EQ(TestFrames::RowsOf(nv12), (Bytes{{200, 101, 50, 200, 101, 50}, {200, 101, 50, 200, 101, 50}}));

    boost::intrusive_ptr<IDataVideo> pal8 = TestFrames::FromRows(PIX_FMT_PAL8, 2, {{0, 1}});
    uint8_t* palette = pal8->GetPlane(1).GetData();
    const uint8_t entries[8] = {30, 20, 10, 255, 3, 2, 1, 255}; // blue, green, red, alpha
    std::copy(entries, entries + 8, palette);
    converter->Process(pal8);
    EXPECT_EQ(TestFrames::RowsOf(pal8), (Bytes{{10, 20, 30, 1, 2, 3}}));

    boost::intrusive_ptr<IDataVideo> rgb =
        TestFrames::FromRows(PIX_FMT_RGB24, 2, {{200, 100, 50, 200, 100, 50}, {200, 100, 50, 200, 100, 50}});
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_NV12, false));
    converter->Process(rgb);
    EXPECT_EQ(TestFrames::RowsOf(rgb, 0), (Bytes{{123, 123}, {123, 123}}));
    EXPECT_EQ(TestFrames::RowsOf(rgb, 1), (Bytes{{91, 175}}));

    // A picture of few colours becomes indices into exactly its own colours.
    boost::intrusive_ptr<IDataVideo> twoColours = TestFrames::FromRows(PIX_FMT_RGB24, 2, {{200, 100, 50, 1, 2, 3}});
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_PAL8, false));
    converter->Process(twoColours);
    ASSERT_EQ(twoColours->GetPixFmt(), PIX_FMT_PAL8);
    EXPECT_EQ(TestFrames::RowsOf(twoColours, 0), (Bytes{{0, 1}}));
    const uint8_t* written = twoColours->GetPlane(1).GetData();
    EXPECT_EQ(Bytes({{written, written + 8}}), (Bytes{{50, 100, 200, 255, 3, 2, 1, 255}}));
}

struct BlendCase
{
    const char* name;
    Proc::SettingsEffectImageBlender settings;
    PixFmt firstFormat;
    uint32_t firstWidth;
    Bytes first;
    PixFmt secondFormat;
    uint32_t secondWidth;
    Bytes second;
    Bytes expected;
};

void PrintTo(const BlendCase& c, std::ostream* os)
{
    *os << c.name;
}

class ImageBlenderTest : public ::testing::TestWithParam<BlendCase>
{};

TEST_P(ImageBlenderTest, LaysTheSecondFrameOverTheFirst)
{
    const BlendCase& c = GetParam();
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        Effects()->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    ASSERT_TRUE(blender);
    blender->SetSettings(c.settings);
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(c.firstFormat, c.firstWidth, c.first);
    boost::intrusive_ptr<IDataVideo> frame = input;
    blender->Process(frame, TestFrames::FromRows(c.secondFormat, c.secondWidth, c.second));
    EXPECT_EQ(frame->GetPixFmt(), c.firstFormat);
    EXPECT_EQ(TestFrames::RowsOf(frame), c.expected);
    EXPECT_EQ(TestFrames::RowsOf(input), c.first);
}

typedef Proc::SettingsEffectImageBlender Blend;
INSTANTIATE_TEST_SUITE_P(Effects, ImageBlenderTest,
                         ::testing::Values(BlendCase{"HalfAlphaAtAnOffset",
                                                     Blend(128, 1, 0, Blend::BLEND_ALPHA_CHANNEL),
                                                     PIX_FMT_GRAY8,
                                                     3,
                                                     {{0, 0, 0}},
                                                     PIX_FMT_GRAY8,
                                                     1,
                                                     {{200}},
                                                     {{0, 100, 0}}},
                                           BlendCase{"NegativePositionIsClipped",
                                                     Blend(255, -1, 0, Blend::BLEND_ALPHA_CHANNEL),
                                                     PIX_FMT_GRAY8,
                                                     2,
                                                     {{0, 0}},
                                                     PIX_FMT_GRAY8,
                                                     2,
                                                     {{5, 6}},
                                                     {{6, 0}}},
                                           BlendCase{"PixelAlphaMultipliesInMultiplyMode",
                                                     Blend(255, 0, 0, Blend::BLEND_ALPHA_MULTIPLY),
                                                     PIX_FMT_RGB24,
                                                     2,
                                                     {{10, 20, 30, 10, 20, 30}},
                                                     PIX_FMT_BGRA,
                                                     2,
                                                     {{200, 100, 50, 0, 200, 100, 50, 255}},
                                                     {{10, 20, 30, 50, 100, 200}}},
                                           BlendCase{"PixelAlphaCountsInChannelMode",
                                                     Blend(255, 0, 0, Blend::BLEND_ALPHA_CHANNEL),
                                                     PIX_FMT_RGB24,
                                                     2,
                                                     {{10, 20, 30, 10, 20, 30}},
                                                     PIX_FMT_BGRA,
                                                     2,
                                                     {{200, 100, 50, 0, 200, 100, 50, 255}},
                                                     {{10, 20, 30, 50, 100, 200}}},
                                           BlendCase{"FirstAlphaGrows",
                                                     Blend(255, 0, 0, Blend::BLEND_ALPHA_CHANNEL),
                                                     PIX_FMT_BGRA,
                                                     1,
                                                     {{1, 2, 3, 0}},
                                                     PIX_FMT_RGB24,
                                                     1,
                                                     {{9, 8, 7}},
                                                     {{7, 8, 9, 255}}},
                                           BlendCase{"OutsideTheFrameChangesNothing",
                                                     Blend(255, 5, 5, Blend::BLEND_ALPHA_CHANNEL),
                                                     PIX_FMT_GRAY8,
                                                     1,
                                                     {{1}},
                                                     PIX_FMT_GRAY8,
                                                     1,
                                                     {{9}},
                                                     {{1}}}),
                         Testing::RowName());

TEST(FrameworkEffectsTest, BlenderUsesAnAttachedWeightPlane)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        Effects()->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    blender->SetSettings(Blend(255, 0, 0, Blend::BLEND_ALPHA_CHANNEL));
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{0, 0}});
    boost::intrusive_ptr<IDataVideo> second = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{200, 200}});
    const uint8_t weights[2] = {255, 0};
    second->SetPlane(1, Proc::Details::PlaneTemplate<1>(weights, 2, 2, 1));
    blender->Process(frame, second);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{200, 0}}));
}

struct WeightedBlendRow
{
    const char* name;
    PixFmt firstFormat;
    std::vector<uint8_t> first;
    PixFmt secondFormat;
    std::vector<uint8_t> second;
    std::vector<uint8_t> expected;
};

void PrintTo(const WeightedBlendRow& row, std::ostream* os)
{
    *os << row.name;
}

class WeightedBlendTest : public ::testing::TestWithParam<WeightedBlendRow>
{};

// Three pixels weighed 0, 128 and 255: kept, blended half way, replaced.
TEST_P(WeightedBlendTest, TheWeightsBlendEachPixelInItsOwnLayout)
{
    const WeightedBlendRow& row = GetParam();
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        Effects()->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    blender->SetSettings(Blend(255, 0, 0, Blend::BLEND_ALPHA_CHANNEL));
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(row.firstFormat, 3, {row.first});
    boost::intrusive_ptr<IDataVideo> second = TestFrames::FromRows(row.secondFormat, 3, {row.second});
    const uint8_t weights[3] = {0, 128, 255};
    second->SetPlane(1, Proc::Details::PlaneTemplate<1>(weights, 3, 3, 1));
    blender->Process(frame, second);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{row.expected}));
}

INSTANTIATE_TEST_SUITE_P(Rows, WeightedBlendTest,
                         ::testing::Values(WeightedBlendRow{"Rgb",
                                                            PIX_FMT_RGB24,
                                                            {0, 10, 20, 0, 10, 20, 0, 10, 20},
                                                            PIX_FMT_RGB24,
                                                            {200, 100, 50, 200, 100, 50, 200, 100, 50},
                                                            {0, 10, 20, 100, 55, 35, 200, 100, 50}},
                                           // The padding byte of 0RGB is neither colour nor alpha.
                                           WeightedBlendRow{"PaddedRgb",
                                                            PIX_FMT_0RGB,
                                                            {7, 0, 10, 20, 7, 0, 10, 20, 7, 0, 10, 20},
                                                            PIX_FMT_0RGB,
                                                            {9, 200, 100, 50, 9, 200, 100, 50, 9, 200, 100, 50},
                                                            {7, 0, 10, 20, 7, 100, 55, 35, 7, 200, 100, 50}},
                                           // An RGBA layer over BGR: read in its own order, through its alpha.
                                           WeightedBlendRow{"RgbaOverBgr",
                                                            PIX_FMT_BGR24,
                                                            {20, 10, 0, 20, 10, 0, 20, 10, 0},
                                                            PIX_FMT_RGBA,
                                                            {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255},
                                                            {20, 10, 0, 35, 55, 100, 50, 100, 200}}),
                         Orvane::Testing::RowName());

struct TargetRow
{
    const char* name;
    PixFmt source;
    std::vector<PixFmt> targets;
    PixFmt expected;
};

class ConverterTargetTest : public ::testing::TestWithParam<TargetRow>
{};

TEST_P(ConverterTargetTest, PicksTheListedFormatThatGivesUpLeast)
{
    const TargetRow& row = GetParam();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Effects()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(row.targets, true));
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(row.source, Conf::FrameInfo(4, 2));
    frame->Fill(Proc::Color(200, 40, 10));
    converter->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConverterTargetTest,
    ::testing::Values(
        // A colour photo is not turned grey while the list has a colour format.
        TargetRow{"ColourOverGrey", PIX_FMT_RGB24, {PIX_FMT_GRAY8, PIX_FMT_YUV420P, PIX_FMT_YUV444P}, PIX_FMT_YUV444P},
        TargetRow{"OnlyGreyListedMakesGrey", PIX_FMT_YUV420P, {PIX_FMT_GRAY8}, PIX_FMT_GRAY8},
        TargetRow{"FullChromaOverSubsampled", PIX_FMT_BGR24, {PIX_FMT_YUV420P, PIX_FMT_YUV444P}, PIX_FMT_YUV444P},
        TargetRow{
            "SubsampledSourceTakesTheFirst", PIX_FMT_YUV420P, {PIX_FMT_YUV422P, PIX_FMT_YUV444P}, PIX_FMT_YUV422P},
        TargetRow{"AlphaBeforeChroma", PIX_FMT_RGBA, {PIX_FMT_YUV444P, PIX_FMT_YUVA420P}, PIX_FMT_YUVA420P},
        TargetRow{"NoAlphaBeforeChroma", PIX_FMT_RGB24, {PIX_FMT_YUVA444P, PIX_FMT_YUV420P}, PIX_FMT_YUV420P},
        TargetRow{"ListedPassesUnchanged", PIX_FMT_BGRA, {PIX_FMT_GRAY8, PIX_FMT_BGRA}, PIX_FMT_BGRA}),
    Testing::RowName());

TEST(FrameworkEffectsTest, FactoryKnowsOnlyTheFrameworksEffects)
{
    const boost::intrusive_ptr<Proc::IEffectFactory>& factory = Effects();
    EXPECT_EQ(factory->GetOneInputImplementations(Proc::IResize::CLASS_ID),
              std::vector<std::string>{Proc::ImplNames::FFMPEG});
    EXPECT_EQ(factory->GetTwoInputImplementations(Proc::SettingsEffectImageBlender::CLASS_ID),
              std::vector<std::string>{Proc::ImplNames::FFMPEG});
    EXPECT_TRUE(factory->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::FFMPEG));
    for (const char* classId :
         {"EFFECT_VIDEO_IO", "EFFECT_VIDEO_GENERATOR", "EFFECT_TEXTURE", "EFFECT_DEEP_NEURAL_PREDICTOR"}) {
        SCOPED_TRACE(classId);
        EXPECT_TRUE(factory->GetOneInputImplementations(classId).empty());
        try {
            factory->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
            ADD_FAILURE() << "created";
        } catch (const Proc::EffectException& e) {
            const std::string* text = boost::get_error_info<TagDescription>(e);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, std::string("Cannot find effect with class id: ") + classId);
        }
    }
    EXPECT_THROW(factory->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID, "OTHER_IMPL"),
                 Proc::EffectException);
    EXPECT_THROW(factory->CreateTwoInputEffect(Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT),
                 Proc::EffectException);
    EXPECT_THROW(factory->CreateVarInputEffect("EFFECT_CUTTER", Proc::ImplNames::DEFAULT), Proc::EffectException);
}

// Frames live in system memory only: moving them to the device and back
// hands the very frame back.
TEST(FrameworkEffectsTest, UploaderAndDownloaderHandTheFrameBack)
{
    const Proc::SettingsFrameUploader upload;
    const Proc::SettingsFrameDownloader download(0);
    for (const Proc::Settings* settings : std::vector<const Proc::Settings*>{&upload, &download}) {
        SCOPED_TRACE(settings->GetClassId());
        EXPECT_EQ(Effects()->GetOneInputImplementations(settings->GetClassId()),
                  std::vector<std::string>{Proc::ImplNames::FFMPEG});
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            Effects()->CreateOneInputEffect(settings->GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(*settings);
        const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_ARGB, 1, {{1, 2, 3, 4}});
        boost::intrusive_ptr<IDataVideo> frame = input;
        effect->Process(frame);
        EXPECT_EQ(frame, input);
        EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{1, 2, 3, 4}}));
        EXPECT_EQ(Core::GetValue<int64_t>(effect->GetStatistic()[Core::STATISTICS_COUNT]), 1);
    }
    EXPECT_NE(Proc::SettingsFrameDownloader(0), Proc::SettingsFrameDownloader(1));
}

TEST(FrameworkEffectsTest, SettingsOfAnotherClassAreRefused)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> flip =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID, Proc::ImplNames::DEFAULT);
    flip->SetSettings(Proc::SettingsEffectFlip(true, false));
    EXPECT_THROW(flip->SetSettings(Proc::SettingsEffectTranspose(90)), std::bad_cast);
    EXPECT_TRUE(flip->GetSettingsBase().IsEqualTo(Proc::SettingsEffectFlip(true, false)));
    flip->Reset();
    EXPECT_TRUE(flip->GetSettingsBase().IsEmpty());
}

TEST(FrameworkEffectsTest, FailuresCarryADescription)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> pad =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectPad::CLASS_ID, Proc::ImplNames::DEFAULT);
    pad->SetSettings(Proc::SettingsEffectPad(Proc::CropInfo(-1, 0, 0, 0), Proc::SettingsEffectPad::MODE_REPLICATE));
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{1}});
    EXPECT_THROW(pad->Process(frame), Proc::EffectException);
    boost::intrusive_ptr<IDataVideo> nv12 = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(2, 2));
    pad->SetSettings(Proc::SettingsEffectPad(Proc::CropInfo(1, 0, 0, 0), Proc::SettingsEffectPad::MODE_REPLICATE));
    EXPECT_THROW(pad->Process(nv12), Proc::EffectException);

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> crop =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectCrop::CLASS_ID, Proc::ImplNames::DEFAULT);
    crop->SetSettings(Proc::SettingsEffectCrop(5, 0, 1, 1));
    EXPECT_THROW(crop->Process(frame), Proc::EffectException);

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer =
        Effects()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID, Proc::ImplNames::DEFAULT);
    Proc::SettingsResizer margins;
    margins.cropLeft = 1;
    resizer->SetSettings(margins);
    EXPECT_THROW(resizer->Process(frame), Proc::EffectException);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{1}}));
}

TEST(FrameworkEffectsTest, Nv12AndPal8FramesKeepTheirFormatThroughGeometry)
{
    boost::intrusive_ptr<IDataVideo> nv12 = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(4, 2));
    nv12->Fill(Proc::Color(200, 100, 50));
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> transpose =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectTranspose::CLASS_ID, Proc::ImplNames::DEFAULT);
    transpose->SetSettings(Proc::SettingsEffectTranspose(90));
    transpose->Process(nv12);
    EXPECT_EQ(nv12->GetFrameInfo(), Conf::FrameInfo(2, 4));
    EXPECT_EQ(TestFrames::RowsOf(nv12, 1), (Bytes{{91, 175}, {91, 175}}));

    boost::intrusive_ptr<IDataVideo> pal8 = TestFrames::FromRows(PIX_FMT_PAL8, 2, {{7, 9}});
    pal8->GetPlane(1).GetData()[0] = 42;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> resizer =
        Effects()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID, Proc::ImplNames::DEFAULT);
    Proc::SettingsResizer doubled;
    doubled.SetCustomScale(2.0);
    doubled.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BICUBIC;
    resizer->SetSettings(doubled);
    resizer->Process(pal8);
    EXPECT_EQ(TestFrames::RowsOf(pal8), (Bytes{{7, 7, 9, 9}, {7, 7, 9, 9}}));
    EXPECT_EQ(pal8->GetPlane(1).GetData()[0], 42);
}

TEST(FrameworkEffectsTest, ProcessFormatDescribesTheResult)
{
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
    format->InitByPixelAspect(30, 20, 2, 1);
    format->SetPixelFormat(PIX_FMT_RGB24);
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> original = format;

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> transpose =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectTranspose::CLASS_ID, Proc::ImplNames::DEFAULT);
    transpose->SetSettings(Proc::SettingsEffectTranspose(90));
    transpose->ProcessFormat(format);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(20, 30, 1, 2));
    EXPECT_EQ(original->GetFrameInfo(), Conf::FrameInfo(30, 20, 2, 1));

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Effects()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_GRAY8, false));
    converter->ProcessFormat(format);
    EXPECT_EQ(format->GetPixelFormat(), PIX_FMT_GRAY8);

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> pad =
        Effects()->CreateOneInputEffect(Proc::SettingsEffectPad::CLASS_ID, Proc::ImplNames::DEFAULT);
    pad->SetSettings(Proc::SettingsEffectPad(Proc::CropInfo(1, 2, 3, 4), Proc::SettingsEffectPad::MODE_REPLICATE));
    pad->ProcessFormat(format);
    EXPECT_EQ(format->GetWidth(), 23u);
    EXPECT_EQ(format->GetHeight(), 37u);
}

} // namespace
