// The chroma replacement and the gradient posterize through the effect
// factory.
#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;
typedef TestFrames::Pixels Pixels;

namespace {

struct SegmentRow
{
    const char* name;
    double x;
    int32_t expected;
};

class EvaluateHermiteSegmentTest : public ::testing::TestWithParam<SegmentRow>
{};

TEST_P(EvaluateHermiteSegmentTest, GivesTheSimilarityCurveTruncated)
{
    // The similarity curve of the base colour black: 255 at distance 0 down
    // to 0 at the farthest corner of the colour cube.
    const double farthest = std::sqrt(3.0 * 255 * 255);
    const Proc::HermiteSegment curve(0.0, 255.0, 0.0, farthest, 0.0, 0.0);
    EXPECT_EQ(Proc::EvaluateHermiteSegment(curve, GetParam().x * farthest), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, EvaluateHermiteSegmentTest,
                         ::testing::Values(SegmentRow{"Start", 0.0, 255}, SegmentRow{"BeforeTheStartHeld", -1.0, 255},
                                           SegmentRow{"FifthOfTheWay", 0.2, 228}, SegmentRow{"HalfWay", 0.5, 127},
                                           SegmentRow{"End", 1.0, 0}, SegmentRow{"BeyondTheEndHeld", 2.0, 0}),
                         Testing::RowName());

Proc::SettingsEffectReplaceChroma Replace(Proc::Color replacement, Proc::Color base, bool useBase, bool keepLuma)
{
    Proc::SettingsEffectReplaceChroma settings(replacement, base);
    settings.SetUseBaseColor(useBase);
    settings.SetKeepLuma(keepLuma);
    return settings;
}

TEST(ReplaceChromaTest, TheWholeFrameTakesTheReplacementColour)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{10, 20, 30}, {200, 100, 0}});
    Testing::CreateModuleEffect(Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), false, false))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{200, 50, 10}, {200, 50, 10}}));
}

TEST(ReplaceChromaTest, KeepingTheLumaKeepsEachPixelsBrightness)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{30, 30, 30}, {220, 220, 220}});
    Testing::CreateModuleEffect(Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), false, true))->Process(frame);
    // Near the photo's own brightness: the colour is clipped to the RGB cube
    // where the luma asks more of it than it has.
    const Pixels out = TestFrames::PixelsOf(frame);
    EXPECT_LT(Proc::Color(out[0][0], out[0][1], out[0][2]).y(), 60);
    EXPECT_GT(Proc::Color(out[1][0], out[1][1], out[1][2]).y(), 180);
    EXPECT_GT(out[1][0], out[1][2]); // reddish
}

TEST(ReplaceChromaTest, NearTheBaseColourThePixelsTakeTheReplacementAndFarOnesKeepTheirs)
{
    // Defaults: thresholds 0 and 1, levels 0 and 255, strength 255.
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{0, 0, 0}, {255, 255, 255}});
    Testing::CreateModuleEffect(Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), true, false))->Process(frame);
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{200, 50, 10}, {255, 255, 255}}));
}

TEST(ReplaceChromaTest, ThresholdsOfOneSimilarityLeaveThePhoto)
{
    Proc::SettingsEffectReplaceChroma settings = Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), true, false);
    settings.SetMaxThreshold(0.4);
    settings.SetMinThreshold(0.4);
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{0, 0, 0}, {90, 90, 90}});
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    Testing::CreateModuleEffect(settings)->Process(frame);
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{0, 0, 0}, {90, 90, 90}}));
}

TEST(ReplaceChromaTest, NoStrengthLeavesThePhotoInBothModes)
{
    for (bool useBase : {false, true}) {
        Proc::SettingsEffectReplaceChroma settings =
            Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), useBase, false);
        settings.SetStrength(0);
        const boost::intrusive_ptr<Proc::IDataVideo> photo =
            TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{1, 2, 3}});
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        Testing::CreateModuleEffect(settings)->Process(frame);
        EXPECT_EQ(frame, photo);
    }
}

TEST(ReplaceChromaTest, CorrectingTheLumaAtABasePointOutsideThePhotoLeavesTheResultUncorrected)
{
    Proc::SettingsEffectReplaceChroma settings = Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), true, true);
    settings.SetCorrectLuma(true);
    Proc::SettingsEffectReplaceChroma outside = settings;
    outside.SetBasePointX(-3);
    outside.SetBasePointY(40);
    boost::intrusive_ptr<Proc::IDataVideo> corrected =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_BGRA, {{0, 0, 0, 255}, {90, 90, 90, 255}});
    boost::intrusive_ptr<Proc::IDataVideo> uncorrected = corrected->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    Testing::CreateModuleEffect(outside)->Process(uncorrected);
    EXPECT_EQ(uncorrected->GetPixFmt(), PIX_FMT_BGRA);
    settings.SetCorrectLuma(false);
    boost::intrusive_ptr<Proc::IDataVideo> plain = corrected->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    Testing::CreateModuleEffect(settings)->Process(plain);
    EXPECT_EQ(TestFrames::PixelsOf(uncorrected), TestFrames::PixelsOf(plain));
    // A base point inside: its colour is measured, in whatever order its bytes lie.
    Testing::CreateModuleEffect(Replace(Proc::Color(200, 50, 10), Proc::Color::Black(), true, true))
        ->Process(corrected);
    EXPECT_EQ(corrected->GetPixFmt(), PIX_FMT_BGRA);
}

Proc::SettingsEffectGradientPosterize Posterize(uint8_t colours)
{
    Proc::SettingsEffectGradientPosterize settings;
    settings.SetColorCount(colours);
    return settings;
}

/// A planar YUV 4:4:4 frame whose luma runs along the row and whose chroma
/// is one pair left of the middle and another right of it.
boost::intrusive_ptr<Proc::IDataVideo> TwoChromas(PixFmt format = PIX_FMT_YUV444P)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Testing::ModuleFactories().GetDataVideoFFFactory()->Create(format, Conf::FrameInfo(8, 2));
    for (uint32_t plane = 0; plane < Proc::GetPlanesCount(frame); ++plane) {
        const Proc::Details::PlaneTemplate<0> p = frame->GetWritablePlane(plane);
        for (uint32_t y = 0; y < p.GetHeight(); ++y)
            for (uint32_t x = 0; x < p.GetWidth(); ++x) {
                const bool left = x < p.GetWidth() / 2;
                const uint8_t values[4] = {uint8_t(100 + 5 * x), uint8_t(left ? 100 : 150), uint8_t(left ? 180 : 90),
                                           33};
                *p.GetOffsetPtr(x, y) = values[plane];
            }
    }
    return frame;
}

std::vector<uint8_t> PlaneRow(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, uint32_t plane)
{
    const Proc::Details::PlaneTemplate<1> p = frame->GetReadOnlyPlane(plane);
    return std::vector<uint8_t>(p.GetData(), p.GetData() + p.GetWidth());
}

TEST(GradientPosterizeTest, OneColourGivesEveryChromaSampleThePhotosMean)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TwoChromas();
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    Testing::CreateModuleEffect(Posterize(1))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    EXPECT_EQ(PlaneRow(frame, 0), PlaneRow(photo, 0));
    EXPECT_EQ(PlaneRow(frame, 1), std::vector<uint8_t>(8, 125));
    EXPECT_EQ(PlaneRow(frame, 2), std::vector<uint8_t>(8, 135));
    // The photo handed in keeps its chroma.
    EXPECT_EQ(PlaneRow(photo, 1)[0], 100);
}

TEST(GradientPosterizeTest, TwoColoursKeepTwoFlatChromasAndTheLumaAndAlpha)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = TwoChromas(PIX_FMT_YUVA444P);
    Testing::CreateModuleEffect(Posterize(2))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUVA444P);
    EXPECT_EQ(PlaneRow(frame, 1), (std::vector<uint8_t>{100, 100, 100, 100, 150, 150, 150, 150}));
    EXPECT_EQ(PlaneRow(frame, 2), (std::vector<uint8_t>{180, 180, 180, 180, 90, 90, 90, 90}));
    EXPECT_EQ(PlaneRow(frame, 3), std::vector<uint8_t>(8, 33));
}

TEST(GradientPosterizeTest, APackedPhotoStaysInThePlanarFormatItWasWorkedIn)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 9, 5, &TestFrames::Pattern);
    Testing::CreateModuleEffect(Posterize(3))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    EXPECT_EQ(frame->GetFrameInfo().width, 9u);
}

TEST(GradientPosterizeTest, NoColoursLeaveThePhoto)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TwoChromas();
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    Testing::CreateModuleEffect(Posterize(0))->Process(frame);
    EXPECT_EQ(frame, photo);
}

} // namespace
