#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectColorChannelMixer.h"
#include "ParamCore/SettingsEffectColorFilter.h"
#include "ParamCore/SettingsEffectColorMixBurn.h"
#include "ParamCore/SettingsEffectDenoiseChromaLuma.h"
#include "ParamCore/SettingsEffectDenoiseDCT.h"
#include "ParamCore/SettingsEffectDenoiseOvercompleteWavelet.h"
#include "ParamCore/SettingsEffectEdgeDetect.h"
#include "ParamCore/SettingsEffectEmboss.h"
#include "ParamCore/SettingsEffectFishEye.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectNoiseVideo.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsEffectPosterize.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsEffectSharpen.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsFrameDownloader.h"
#include "ParamCore/SettingsFrameUploader.h"
#include "ParamCore/SettingsResizer.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

using namespace Orvane;
using namespace Orvane::Proc;

namespace {

struct FrameworkCase
{
    const char* name;
    const std::string* classId;
    std::function<std::unique_ptr<Settings>()> make; ///< non-default values
    std::function<std::unique_ptr<Settings>()> other; ///< differs in one field
    bool emptyByDefault;
    std::function<std::unique_ptr<Settings>()> makeDefault;
};

template <class T>
std::function<std::unique_ptr<Settings>()> Maker(std::function<T()> f)
{
    return [f]() -> std::unique_ptr<Settings> { return std::make_unique<T>(f()); };
}

template <class T>
FrameworkCase Row(const char* name, std::function<T()> make, std::function<T()> other, bool emptyByDefault)
{
    return FrameworkCase{
        name, &T::CLASS_ID, Maker<T>(make), Maker<T>(other), emptyByDefault, Maker<T>([] { return T(); })};
}

void PrintTo(const FrameworkCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameworkSettingsTest : public ::testing::TestWithParam<FrameworkCase>
{};

TEST_P(FrameworkSettingsTest, CloneIsEqualAndOfTheSameClass)
{
    const std::unique_ptr<Settings> object = GetParam().make();
    const std::unique_ptr<Settings> clone(object->Clone());
    EXPECT_EQ(typeid(*clone), typeid(*object));
    EXPECT_EQ(&clone->GetClassId(), GetParam().classId);
    EXPECT_TRUE(clone->IsEqualTo(*object));
    EXPECT_FALSE(GetParam().other()->IsEqualTo(*object));
}

TEST_P(FrameworkSettingsTest, IsEqualToAnotherClassThrowsBadCast)
{
    const std::unique_ptr<Settings> object = GetParam().make();
    const SettingsEffectFlip flip;
    const SettingsEffectPad pad;
    const Settings& other = (typeid(*object) == typeid(SettingsEffectFlip)) ? static_cast<const Settings&>(pad) : flip;
    EXPECT_THROW(object->IsEqualTo(other), std::bad_cast);
}

TEST_P(FrameworkSettingsTest, DefaultEmptiness)
{
    EXPECT_EQ(GetParam().makeDefault()->IsEmpty(), GetParam().emptyByDefault);
}

INSTANTIATE_TEST_SUITE_P(
    ParamCore, FrameworkSettingsTest,
    ::testing::Values(
        Row<SettingsEffectFlip>(
            "Flip", [] { return SettingsEffectFlip(true, false); }, [] { return SettingsEffectFlip(true, true); },
            true),
        Row<SettingsEffectTranspose>(
            "Transpose", [] { return SettingsEffectTranspose(90); }, [] { return SettingsEffectTranspose(180); }, true),
        Row<SettingsEffectNoiseVideo>(
            "NoiseVideo",
            [] {
                SettingsEffectNoiseVideo s(100, SettingsEffectNoiseVideo::METHOD_GAUSSIAN);
                s.SetSeed(7);
                return s;
            },
            [] { return SettingsEffectNoiseVideo(100, SettingsEffectNoiseVideo::METHOD_GAUSSIAN); }, true),
        Row<SettingsEffectPad>(
            "Pad", [] { return SettingsEffectPad(CropInfo(1, 2, 3, 4), SettingsEffectPad::Mode(2)); },
            [] { return SettingsEffectPad(CropInfo(1, 2, 3, 4), SettingsEffectPad::Mode(1)); }, true),
        Row<SettingsEffectImageBlender>(
            "ImageBlender",
            [] { return SettingsEffectImageBlender(128, -5, 7, SettingsEffectImageBlender::BlendAlphaMode(1)); },
            [] { return SettingsEffectImageBlender(128, -5, 8, SettingsEffectImageBlender::BlendAlphaMode(1)); },
            false),
        Row<SettingsColorspaceConverter>(
            "ColorspaceConverter",
            [] {
                SettingsColorspaceConverter s({PIX_FMT_BGR24, PIX_FMT_BGRA}, true);
                s.SetPadColor(1, 2, 3);
                return s;
            },
            [] {
                return SettingsColorspaceConverter({PIX_FMT_BGR24, PIX_FMT_BGRA}, true);
            },
            true),
        Row<SettingsResizer>(
            "Resizer",
            [] {
                SettingsResizer s;
                s.SetCustomMode(SettingsResizer::CustomModes(1), Conf::FrameInfo(512, 512));
                s.resizeMethod = SettingsResizer::ResizeMethods(2);
                s.cropLeft = 2;
                s.oddWidthAllowed = true;
                return s;
            },
            [] {
                SettingsResizer s;
                s.SetCustomMode(SettingsResizer::CustomModes(1), Conf::FrameInfo(512, 511));
                s.resizeMethod = SettingsResizer::ResizeMethods(2);
                s.cropLeft = 2;
                s.oddWidthAllowed = true;
                return s;
            },
            false),
        Row<SettingsResizer>(
            "ResizerPadColour",
            [] {
                SettingsResizer s;
                s.SetCustomMode(SettingsResizer::CustomModes(3), Conf::FrameInfo(64, 48));
                s.SetPadColor(1, 2, 3, 0);
                return s;
            },
            [] {
                SettingsResizer s;
                s.SetCustomMode(SettingsResizer::CustomModes(3), Conf::FrameInfo(64, 48));
                s.SetPadColor(1, 2, 3);
                return s;
            },
            false),
        Row<SettingsEffectColorChannelMixer>(
            "ColorChannelMixer",
            [] {
                SettingsEffectColorChannelMixer s;
                s.SetGB(0.25);
                return s;
            },
            [] {
                SettingsEffectColorChannelMixer s;
                s.SetGB(0.25);
                s.SetAR(-0.5);
                return s;
            },
            false),
        Row<SettingsEffectColorFilter>(
            "ColorFilter", [] { return SettingsEffectColorFilter(SettingsEffectColorFilter::Preset(12)); },
            [] { return SettingsEffectColorFilter(SettingsEffectColorFilter::Preset(13)); }, false),
        Row<SettingsEffectColorMixBurn>(
            "ColorMixBurn", [] { return SettingsEffectColorMixBurn(0.75); },
            [] { return SettingsEffectColorMixBurn(0.7501); }, false),
        Row<SettingsEffectDenoiseChromaLuma>(
            "DenoiseChromaLuma", [] { return SettingsEffectDenoiseChromaLuma(); },
            [] {
                SettingsEffectDenoiseChromaLuma s;
                s.SetLumaStrengthTemporal(s.GetLumaStrengthTemporal() + 0.0001);
                return s;
            },
            false),
        Row<SettingsEffectDenoiseDCT>(
            "DenoiseDCT", [] { return SettingsEffectDenoiseDCT(); },
            [] {
                SettingsEffectDenoiseDCT s;
                s.SetOverlapSize(7);
                return s;
            },
            false),
        Row<SettingsEffectDenoiseOvercompleteWavelet>(
            "DenoiseOvercompleteWavelet", [] { return SettingsEffectDenoiseOvercompleteWavelet(); },
            [] {
                SettingsEffectDenoiseOvercompleteWavelet s;
                s.SetDepth(3);
                return s;
            },
            false),
        Row<SettingsEffectEdgeDetect>(
            "EdgeDetect", [] { return SettingsEffectEdgeDetect(); },
            [] {
                SettingsEffectEdgeDetect s;
                s.SetMode(SettingsEffectEdgeDetect::Canny);
                return s;
            },
            false),
        Row<SettingsEffectEmboss>(
            "Emboss", [] { return SettingsEffectEmboss(); },
            [] {
                SettingsEffectEmboss s;
                s.SetColored(true);
                return s;
            },
            false),
        Row<SettingsEffectFishEye>(
            "FishEye", [] { return SettingsEffectFishEye(); },
            [] {
                SettingsEffectFishEye s;
                s.SetDeviation(0.5002);
                return s;
            },
            false),
        Row<SettingsEffectSharpen>(
            "Sharpen", [] { return SettingsEffectSharpen(); },
            [] {
                SettingsEffectSharpen s;
                s.SetLevel(-0.5);
                return s;
            },
            false),
        Row<SettingsEffectPosterize>(
            "Posterize",
            [] {
                SettingsEffectPosterize s;
                s.SetColorsNumber(5);
                s.SetIsPal(true);
                return s;
            },
            [] {
                SettingsEffectPosterize s;
                s.SetColorsNumber(5);
                s.SetIsPal(true);
                s.SetSeed(2);
                return s;
            },
            false)),
    Orvane::Testing::RowName());

TEST(FrameworkSettingsTest, ClassIdsAreDistinct)
{
    const std::string* ids[] = {&SettingsEffectFlip::CLASS_ID,
                                &SettingsEffectTranspose::CLASS_ID,
                                &SettingsEffectNoiseVideo::CLASS_ID,
                                &SettingsEffectPad::CLASS_ID,
                                &SettingsEffectImageBlender::CLASS_ID,
                                &SettingsColorspaceConverter::CLASS_ID,
                                &SettingsResizer::CLASS_ID,
                                &SettingsEffectColorChannelMixer::CLASS_ID,
                                &SettingsEffectColorFilter::CLASS_ID,
                                &SettingsEffectColorMixBurn::CLASS_ID,
                                &SettingsEffectDenoiseChromaLuma::CLASS_ID,
                                &SettingsEffectDenoiseDCT::CLASS_ID,
                                &SettingsEffectDenoiseOvercompleteWavelet::CLASS_ID,
                                &SettingsEffectEdgeDetect::CLASS_ID,
                                &SettingsEffectEmboss::CLASS_ID,
                                &SettingsEffectFishEye::CLASS_ID,
                                &SettingsEffectSharpen::CLASS_ID,
                                &SettingsEffectPosterize::CLASS_ID,
                                &SettingsEffectRotate::CLASS_ID,
                                &SettingsFrameUploader::CLASS_ID,
                                &SettingsFrameDownloader::CLASS_ID};
    for (const std::string* a : ids) {
        EXPECT_FALSE(a->empty());
        for (const std::string* b : ids) {
            if (a != b) {
                EXPECT_NE(*a, *b);
            }
        }
    }
}

TEST(FrameworkSettingsTest, TransposeTurnsInQuarterTurnsWithinOneTurn)
{
    SettingsEffectTranspose t;
    EXPECT_EQ(t.GetAngle(), 0);
    t.SubAngle90();
    EXPECT_EQ(t.GetAngle(), 270);
    EXPECT_EQ(t.GetRotation(), 3);
    t.AddAngle90();
    t.AddAngle90();
    EXPECT_EQ(t.GetAngle(), 90);
    EXPECT_EQ(t.GetRotation(), 1);
    t.AddAngle90();
    t.AddAngle90();
    t.AddAngle90();
    EXPECT_EQ(t.GetAngle(), 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(SettingsEffectTranspose(-90).GetAngle(), 270);
    EXPECT_EQ(SettingsEffectTranspose(450).GetAngle(), 90);
    EXPECT_EQ(SettingsEffectTranspose(-1).GetRotation(), 3);
    EXPECT_EQ(SettingsEffectTranspose(std::numeric_limits<int>::min()).GetRotation(), 2);
}

// The given angle is kept, so that adding turns can round it up; the frame
// turns by the angle rounded down.
TEST(FrameworkSettingsTest, TransposeKeepsTheGivenAngleAndTurnsByWholeQuarters)
{
    EXPECT_EQ(SettingsEffectTranspose(91).GetAngle(), 91);
    EXPECT_EQ(SettingsEffectTranspose(91).GetRotation(), 1);
    EXPECT_EQ(SettingsEffectTranspose(-1).GetAngle(), 359);
    EXPECT_TRUE(SettingsEffectTranspose(89).IsEmpty());
    EXPECT_TRUE(SettingsEffectTranspose(91) == SettingsEffectTranspose(90));
    EXPECT_FALSE(SettingsEffectTranspose(89) == SettingsEffectTranspose(90));
    SettingsEffectTranspose t(91);
    t.AddAngle90();
    EXPECT_EQ(t.GetRotation(), 2);
}

TEST(FrameworkSettingsTest, ResizerModesFollowTheLastRequest)
{
    SettingsResizer r;
    EXPECT_EQ(r.GetSizeMode(), SettingsResizer::SizeModes(0));
    r.SetCustomScale(0.5);
    EXPECT_EQ(r.GetSizeMode(), SettingsResizer::SizeModes(3));
    EXPECT_DOUBLE_EQ(r.GetScaleFactor(), 0.5);
    r.SetCustomMode(SettingsResizer::CustomModes(5), Conf::FrameInfo(0xFFFFFFFFu, 300));
    EXPECT_EQ(r.GetSizeMode(), SettingsResizer::SizeModes(4));
    EXPECT_EQ(r.GetCustomMode(), SettingsResizer::CustomModes(5));
    EXPECT_EQ(r.GetFrameInfo().height, 300u);
    r.SetImplName("FFMPEG");
    EXPECT_EQ(r.GetImplName(), "FFMPEG");
}

TEST(FrameworkSettingsTest, ConverterAppendsFormatsAndKeepsPadColour)
{
    SettingsColorspaceConverter c;
    EXPECT_TRUE(c.IsEmpty());
    c.AddPixFmt(PIX_FMT_RGB24);
    c.AddPixFmt(PIX_FMT_RGB24);
    EXPECT_EQ(c.pixFmts, (std::vector<PixFmt>{PIX_FMT_RGB24, PIX_FMT_RGB24}));
    c.SetPadColor(9, 8, 7);
    EXPECT_EQ(c.padColor, (std::array<uint8_t, 3>{9, 8, 7}));
    EXPECT_FALSE(c.hasAlpha);
    EXPECT_TRUE(SettingsColorspaceConverter(PIX_FMT_GRAY8, true).hasAlpha);
}

// The mixer starts as the identity and compares its sixteen weights within
// 1e-5, both ends included.
TEST(FrameworkSettingsTest, ChannelMixerStartsAsTheIdentity)
{
    const SettingsEffectColorChannelMixer mixer;
    EXPECT_EQ(mixer.GetRR(), 1.0);
    EXPECT_EQ(mixer.GetGG(), 1.0);
    EXPECT_EQ(mixer.GetBB(), 1.0);
    EXPECT_EQ(mixer.GetAA(), 1.0);
    EXPECT_EQ(mixer.GetRG() + mixer.GetRB() + mixer.GetRA() + mixer.GetGR() + mixer.GetGB() + mixer.GetGA()
                  + mixer.GetBR() + mixer.GetBG() + mixer.GetBA() + mixer.GetAR() + mixer.GetAG() + mixer.GetAB(),
              0.0);
    SettingsEffectColorChannelMixer near;
    near.SetBA(0.00001);
    EXPECT_EQ(near, mixer);
    near.SetBA(0.0000101);
    EXPECT_NE(near, mixer);
}

TEST(FrameInfoTest, AspectIsReducedAndAllFourCompare)
{
    const Conf::FrameInfo f(640, 480, 4, 2);
    EXPECT_EQ(f.aspectX, 2u);
    EXPECT_EQ(f.aspectY, 1u);
    EXPECT_EQ(f, Conf::FrameInfo(640, 480, 2, 1));
    EXPECT_NE(f, Conf::FrameInfo(640, 480, 1, 1));
    EXPECT_EQ(Conf::FrameInfo(10, 10).aspectX, 1u);
}

TEST(FrameworkSettingsTest, DenoiseDoublesCompareWithinTheTolerance)
{
    SettingsEffectDenoiseOvercompleteWavelet a;
    SettingsEffectDenoiseOvercompleteWavelet b;
    a.SetLumaStrength(1.2);
    b.SetLumaStrength(1.200009);
    EXPECT_EQ(a, b);
    b.SetLumaStrength(1.20002);
    EXPECT_NE(a, b);
}

} // namespace
