#include "Proc/Settings/Mask/RawDecoderParameters.h"
#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"
#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"
#include "Proc/Settings/Mask/SettingsEffectCustom.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"
#include "Proc/Settings/Mask/SettingsEffectRawDecoder.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "Proc/Settings/tests/Family/EdgeCaseRows.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

namespace Orvane::Proc {
namespace {

using Testing::SettingsEqualityTest;
namespace EdgeCases = Testing::EdgeCases;

using Point = Geometry::Point<int>;

// --- Emptiness -----------------------------------------------------------------

struct EmptyCase
{
    std::string name;
    std::function<std::unique_ptr<Settings>()> make;
    bool empty;
};

void PrintTo(const EmptyCase& row, std::ostream* os)
{
    *os << row.name;
}

template <class T>
EmptyCase MaskEmptiness(std::string name, std::function<void(T&)> setUp, bool empty)
{
    return {std::move(name),
            [setUp] {
                auto settings = std::make_unique<T>();
                setUp(*settings);
                return std::unique_ptr<Settings>(std::move(settings));
            },
            empty};
}

class MaskEmptyTest : public ::testing::TestWithParam<EmptyCase>
{};

TEST_P(MaskEmptyTest, IsEmpty)
{
    EXPECT_EQ(GetParam().make()->IsEmpty(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(Rows, MaskEmptyTest,
                         ::testing::Values(MaskEmptiness<SettingsEffectBlendPalette>(
                                               "PaletteNone", [](auto&) {}, true),
                                           MaskEmptiness<SettingsEffectBlendPalette>(
                                               "PaletteOneColour",
                                               [](auto& s) {
                                                   s.SetPalette({{0, Color()}});
                                               },
                                               false),
                                           MaskEmptiness<SettingsEffectBlendPalette>(
                                               "PaletteZeroAlpha",
                                               [](auto& s) {
                                                   s.SetPalette({{0, Color()}});
                                                   s.SetAlpha(0);
                                               },
                                               false),
                                           MaskEmptiness<SettingsEffectCreateVideo>(
                                               "CreateBothZero", [](auto&) {}, true),
                                           MaskEmptiness<SettingsEffectCreateVideo>(
                                               "CreateHeightOnly", [](auto& s) { s.SetHeight(10); }, false),
                                           MaskEmptiness<SettingsEffectCreateVideo>(
                                               "CreateWidthOnly", [](auto& s) { s.SetWidth(10); }, false),
                                           MaskEmptiness<SettingsEffectCustom>(
                                               "CustomNoFunction", [](auto&) {}, true),
                                           MaskEmptiness<SettingsEffectCustom>(
                                               "CustomFunction", [](auto& s) { s.SetFunctor([](auto&) {}); }, false),
                                           MaskEmptiness<SettingsEffectCutter>(
                                               "CutterNoHeight", [](auto& s) { s.SetPatchWidth(256); }, true),
                                           MaskEmptiness<SettingsEffectCutter>(
                                               "CutterNoWidth", [](auto& s) { s.SetPatchHeight(256); }, true),
                                           MaskEmptiness<SettingsEffectCutter>(
                                               "CutterBoth",
                                               [](auto& s) {
                                                   s.SetPatchWidth(256);
                                                   s.SetPatchHeight(256);
                                               },
                                               false),
                                           MaskEmptiness<SettingsEffectStitcher>(
                                               "StitcherNoHeight", [](auto& s) { s.SetFrameWidth(8); }, true),
                                           MaskEmptiness<SettingsEffectStitcher>(
                                               "StitcherBoth",
                                               [](auto& s) {
                                                   s.SetFrameWidth(8);
                                                   s.SetFrameHeight(8);
                                               },
                                               false),
                                           MaskEmptiness<SettingsEffectDrawContours>(
                                               "ContoursNone", [](auto&) {}, true),
                                           MaskEmptiness<SettingsEffectDrawContours>(
                                               "ContoursOneEmpty", [](auto& s) { s.SetContours({{}}); }, false),
                                           MaskEmptiness<SettingsEffectEdgeRemove>(
                                               "EdgeNoRadius", [](auto&) {}, true),
                                           MaskEmptiness<SettingsEffectEdgeRemove>(
                                               "EdgeRadius", [](auto& s) { s.SetRadius(-1); }, false),
                                           MaskEmptiness<SettingsEffectEmpty>(
                                               "EmptyAlways", [](auto& s) { s.SetValue("3"); }, true),
                                           MaskEmptiness<SettingsEffectVideoGenerator>(
                                               "GeneratorNoName", [](auto& s) { s.SetFolderPath("/x"); }, true),
                                           MaskEmptiness<SettingsEffectVideoGenerator>(
                                               "GeneratorName", [](auto& s) { s.SetName("wood"); }, false),
                                           MaskEmptiness<SettingsEffectVideoIO>(
                                               "VideoIONothing", [](auto& s) { s.SetFileName("a.png"); }, true),
                                           MaskEmptiness<SettingsEffectVideoIO>(
                                               "VideoIORead",
                                               [](auto& s) { s.SetOperation(SettingsEffectVideoIO::Read); }, false),
                                           // These keep the framework's answer: the effect always runs.
                                           MaskEmptiness<SettingsEffectCompose>(
                                               "ComposeBase", [](auto&) {}, false),
                                           MaskEmptiness<SettingsEffectFindContours>(
                                               "FindContoursBase", [](auto&) {}, false),
                                           MaskEmptiness<SettingsEffectDrawShape>(
                                               "DrawShapeBase", [](auto&) {}, false),
                                           MaskEmptiness<SettingsEffectFloodFill>(
                                               "FloodFillBase", [](auto&) {}, false),
                                           MaskEmptiness<SettingsEffectRawDecoder>(
                                               "RawDecoderBase", [](auto&) {}, false)),
                         Orvane::Testing::RowName());

// --- Equality ------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Mask, SettingsEqualityTest,
    ::testing::Values(
        EdgeCases::Differ<SettingsEffectVideoIO>(
            "VideoIOQuality", [](auto& s) { s.SetQuality(95); }, true),
        EdgeCases::Differ<SettingsEffectVideoIO>(
            "VideoIOCodec", [](auto& s) { s.SetCodecID("PNG"); }, true),
        EdgeCases::Differ<SettingsEffectVideoIO>(
            "VideoIOExtension", [](auto& s) { s.SetFileExtension("png"); }, false),
        EdgeCases::Differ<SettingsEffectVideoIO>(
            "VideoIOFileName", [](auto& s) { s.SetFileName("a.jpg"); }, false),
        EdgeCases::Differ<SettingsEffectVideoIO>(
            "VideoIOOperation", [](auto& s) { s.SetOperation(SettingsEffectVideoIO::Encode); }, false),
        EdgeCases::Differ<SettingsEffectEmpty>(
            "EmptyValue", [](auto& s) { s.SetValue("12"); }, true),
        EdgeCases::Differ<SettingsEffectFindContours>(
            "FindContoursResults",
            [](auto& s) {
                s.SetContours({{Point(1, 2)}});
                s.SetHierarchy(SettingsEffectFindContours::Hierarchy(1));
            },
            true),
        EdgeCases::Differ<SettingsEffectFindContours>(
            "FindContoursValues", [](auto& s) { s.SetValues({1}); }, false),
        EdgeCases::Differ<SettingsEffectFindContours>(
            "FindContoursHierarchyWanted", [](auto& s) { s.SetNeedHierarchy(true); }, false),
        EdgeCases::Differ<SettingsEffectBlendPalette>(
            "PaletteColour",
            [](auto& s) {
                s.SetPalette({{3, Color(1, 1, 1, 1)}});
            },
            false),
        EdgeCases::Differ<SettingsEffectBlendPalette>(
            "PalettePosition", [](auto& s) { s.SetPositionY(-1); }, false),
        EdgeCases::Differ<SettingsEffectBlendPalette>(
            "PaletteAlpha", [](auto& s) { s.SetAlpha(254); }, false),
        EdgeCases::Differ<SettingsEffectCreateVideo>(
            "CreateColour", [](auto& s) { s.SetColor(Color(0, 0, 0, 254)); }, false),
        EdgeCases::Differ<SettingsEffectCutter>(
            "CutterPadMode", [](auto& s) { s.SetPadMode(SettingsEffectCutter::PadAlternative); }, false),
        EdgeCases::Differ<SettingsEffectCutter>(
            "CutterPadColour", [](auto& s) { s.SetPadColor(Color::White()); }, false),
        EdgeCases::Differ<SettingsEffectStitcher>(
            "StitcherCropInfo", [](auto& s) { s.SetCropInfo(CropInfo(0, 0, 0, 1)); }, false),
        EdgeCases::Differ<SettingsEffectDrawContours>(
            "ContoursPoint", [](auto& s) { s.SetContours({{Point(0, 1)}}); }, false),
        EdgeCases::Differ<SettingsEffectDrawContours>(
            "ContoursOffset", [](auto& s) { s.SetOffsetY(1); }, false),
        EdgeCases::Differ<SettingsEffectDrawShape>(
            "ShapeAngleAtTolerance", [](auto& s) { s.SetEndAngle(1e-5); }, true),
        EdgeCases::Differ<SettingsEffectDrawShape>(
            "ShapeAngleBeyondTolerance", [](auto& s) { s.SetStartAngle(2e-5); }, false),
        EdgeCases::Differ<SettingsEffectDrawShape>(
            "ShapeCentre", [](auto& s) { s.SetCenterPoint(Point(0, 1)); }, false),
        EdgeCases::Differ<SettingsEffectEdgeRemove>(
            "EdgeStrokeEnd",
            [](auto& s) {
                s.SetPoints({Point(0, 0), Point(0, 1)});
            },
            false),
        EdgeCases::Differ<SettingsEffectEdgeRemove>(
            "EdgeMaxValue", [](auto& s) { s.SetMaxValue(100); }, false),
        EdgeCases::Differ<SettingsEffectFloodFill>(
            "FloodConnectivity", [](auto& s) { s.SetConnectivity(SettingsEffectFloodFill::Connectivity8); }, false),
        EdgeCases::Differ<SettingsEffectFloodFill>(
            "FloodMaskOnly", [](auto& s) { s.SetMaskOnly(true); }, false),
        EdgeCases::Differ<SettingsEffectVideoGenerator>(
            "GeneratorFolder", [](auto& s) { s.SetFolderPath("/a"); }, false),
        EdgeCases::Differ<SettingsEffectVideoGenerator>(
            "GeneratorPrefix", [](auto& s) { s.SetPrefix(SettingsEffectVideoGenerator::Texture); }, false),
        EdgeCases::Differ<SettingsEffectCompose>(
            "ComposeOperator", [](auto& s) { s.SetOperator(SettingsEffectCompose::Sketch); }, false)),
    Orvane::Testing::RowName());

// --- Defaults and constructors -------------------------------------------------

TEST(MaskSettingsTest, Defaults)
{
    EXPECT_EQ(SettingsEffectCompose().GetOperator(), -1);
    EXPECT_EQ(SettingsEffectFindContours().GetApprox(), 1);
    EXPECT_FALSE(SettingsEffectFindContours().GetNeedHierarchy());
    EXPECT_EQ(SettingsEffectVideoIO().GetQuality(), 1);
    EXPECT_EQ(SettingsEffectVideoIO().GetOperation(), 0);
    EXPECT_EQ(SettingsEffectBlendPalette().GetAlpha(), 255);
    EXPECT_EQ(SettingsEffectCreateVideo().GetColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(SettingsEffectCutter().GetPadColor(), Color(0, 0, 0, 255));
    EXPECT_EQ(SettingsEffectCutter().GetPadMode(), 0);
    EXPECT_EQ(SettingsEffectEdgeRemove().GetMaxValue(), 255);
    EXPECT_EQ(SettingsEffectDrawShape().GetThickness(), 1);
    EXPECT_EQ(SettingsEffectDrawShape().GetType(), 0);
    const SettingsEffectFloodFill flood;
    EXPECT_EQ(flood.GetX(), -1);
    EXPECT_EQ(flood.GetY(), -1);
    EXPECT_EQ(flood.GetConnectivity(), 4);
    EXPECT_EQ(flood.GetColor(), Color(0, 0, 0, 255));
    const SettingsEffectVideoGenerator generator;
    EXPECT_EQ(generator.GetPrefix(), 0);
    EXPECT_TRUE(generator.GetName().empty());
    EXPECT_TRUE(generator.GetFolderPath().empty());
}

TEST(MaskSettingsTest, DrawContoursFromOneContour)
{
    const SettingsEffectDrawContours::Contour contour{Point(1, 2), Point(3, 4)};
    const SettingsEffectDrawContours settings(contour, Color(255, 0, 0, 255));
    ASSERT_EQ(settings.GetContours().size(), 1u);
    EXPECT_EQ(settings.GetContours()[0], contour);
    EXPECT_EQ(settings.GetColor(), Color(255, 0, 0, 255));
    EXPECT_EQ(settings.GetContourIndex(), -1);
    EXPECT_EQ(settings.GetThickness(), -1);
    EXPECT_EQ(settings.GetLineType(), 2);
    EXPECT_EQ(settings.GetOffsetX(), 0);
    EXPECT_EQ(settings.GetOffsetY(), 0);
}

TEST(MaskSettingsTest, TypedConstructorsKeepTheOtherDefaults)
{
    const SettingsEffectCutter cutter(256, 128, 16, 8);
    EXPECT_EQ(cutter.GetPatchWidth(), 256);
    EXPECT_EQ(cutter.GetPatchHeight(), 128);
    EXPECT_EQ(cutter.GetOverlapX(), 16);
    EXPECT_EQ(cutter.GetOverlapY(), 8);
    EXPECT_EQ(cutter.GetPadMode(), SettingsEffectCutter::PadDefault);
    EXPECT_EQ(cutter.GetPadColor(), Color::Black());

    const SettingsEffectStitcher stitcher(100, 50, 0, 0);
    EXPECT_EQ(stitcher.GetCropInfo(), CropInfo());
    EXPECT_FALSE(stitcher.IsOverlapped());
    EXPECT_TRUE(SettingsEffectStitcher(100, 50, 0, 3).IsOverlapped());
    EXPECT_TRUE(SettingsEffectStitcher(100, 50, -3, 0).IsOverlapped());

    const SettingsEffectVideoIO io(SettingsEffectVideoIO::Read, "C:/photos/a.png");
    EXPECT_EQ(io.GetFileName(), "C:/photos/a.png");
    EXPECT_TRUE(io.GetFileExtension().empty());
    EXPECT_TRUE(io.GetCodecID().empty());
    EXPECT_EQ(io.GetQuality(), 1);

    SettingsEffectBlendPalette::Palette palette{{5, Color::White()}};
    const SettingsEffectBlendPalette moved(std::move(palette));
    EXPECT_EQ(moved.GetPalette().size(), 1u);
    EXPECT_EQ(moved.GetPositionX(), 0);
    EXPECT_EQ(moved.GetAlpha(), 255);
}

// --- Custom and empty effects ----------------------------------------------------

TEST(MaskSettingsTest, CustomNeverEqualNotEvenToItself)
{
    int calls = 0;
    const SettingsEffectCustom custom([&calls](boost::intrusive_ptr<IDataVideo>&) { ++calls; });
    EXPECT_FALSE(custom == custom);
    EXPECT_TRUE(custom != custom);
    EXPECT_FALSE(custom.IsEqualTo(custom));
    EXPECT_FALSE(SettingsEffectCustom().IsEqualTo(SettingsEffectCustom()));
    EXPECT_THROW(custom.IsEqualTo(SettingsEffectEmpty()), std::bad_cast);

    // A clone carries a copy of the function.
    std::unique_ptr<Settings> clone(custom.Clone());
    ASSERT_EQ(typeid(*clone), typeid(SettingsEffectCustom));
    EXPECT_EQ(clone->GetClassId(), "EFFECT_CUSTOM");
    boost::intrusive_ptr<IDataVideo> frame;
    dynamic_cast<const SettingsEffectCustom&>(*clone).GetFunctor()(frame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clone->IsEmpty());
}

TEST(MaskSettingsTest, EmptyAlwaysEqualButNotToAnotherClass)
{
    const SettingsEffectEmpty a("1");
    const SettingsEffectEmpty b("2");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.GetValue(), "1");
    EXPECT_THROW(a.IsEqualTo(SettingsEffectCustom()), std::bad_cast);
}

// --- RAW development parameters ----------------------------------------------------

TEST(MaskSettingsTest, RawDecoderParametersDefaults)
{
    const RAW::RawDecoderParameters parameters;
    EXPECT_EQ(parameters.whiteBalance, 1);
    EXPECT_EQ(parameters.customWhiteBalance, 6500);
    EXPECT_FLOAT_EQ(parameters.customWhiteBalanceGreen, 1.0f);
    EXPECT_TRUE(parameters.useAutoBrightness);
    EXPECT_FLOAT_EQ(parameters.brightness, 1.0f);
    EXPECT_FALSE(parameters.useNoiseReduction);
    EXPECT_EQ(parameters.noiseThreshold, 0);
    EXPECT_FALSE(parameters.useExposure);
    EXPECT_FLOAT_EQ(parameters.exposureShift, 1.0f);
    EXPECT_EQ(parameters.outputColorSpace, 1);
}

struct RawParametersCase
{
    std::string name;
    std::function<void(SettingsEffectRawDecoder&)> change;
    bool equal;
};

void PrintTo(const RawParametersCase& row, std::ostream* os)
{
    *os << row.name;
}

class RawDecoderEqualityTest : public ::testing::TestWithParam<RawParametersCase>
{};

// Changed through the decoder's per-field setters, compared as records and as
// decoder settings.
TEST_P(RawDecoderEqualityTest, ComparesTheRecord)
{
    const SettingsEffectRawDecoder a;
    SettingsEffectRawDecoder b;
    GetParam().change(b);
    EXPECT_EQ(a.GetParameters() == b.GetParameters(), GetParam().equal);
    EXPECT_EQ(a.GetParameters() != b.GetParameters(), !GetParam().equal);
    EXPECT_EQ(a == b, GetParam().equal);
    EXPECT_EQ(a != b, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RawDecoderEqualityTest,
    ::testing::Values(
        RawParametersCase{"BrightnessWithinTolerance", [](auto& s) { s.SetBrightness(1.0f + 1e-6f); }, true},
        RawParametersCase{"BrightnessBeyondTolerance", [](auto& s) { s.SetBrightness(1.0f + 1e-4f); }, false},
        RawParametersCase{"GreenBeyondTolerance", [](auto& s) { s.SetCustomWhiteBalanceGreen(1.5f); }, false},
        RawParametersCase{"ExposureShiftWithinTolerance", [](auto& s) { s.SetExposureShift(1.0f - 1e-6f); }, true},
        RawParametersCase{"ExposureShiftBeyondTolerance", [](auto& s) { s.SetExposureShift(2.0f); }, false},
        RawParametersCase{"WhiteBalance", [](auto& s) { s.SetWhiteBalance(RAW::WhiteBalanceAuto); }, false},
        RawParametersCase{"Temperature", [](auto& s) { s.SetCustomWhiteBalance(5000); }, false},
        RawParametersCase{"AutoBrightness", [](auto& s) { s.SetUseAutoBrightness(false); }, false},
        RawParametersCase{"NoiseReduction", [](auto& s) { s.SetUseNoiseReduction(true); }, false},
        RawParametersCase{"NoiseThreshold", [](auto& s) { s.SetNoiseTreshold(100); }, false},
        RawParametersCase{"Exposure", [](auto& s) { s.SetUseExposure(true); }, false},
        RawParametersCase{"ColorSpace", [](auto& s) { s.SetOutputColorSpace(RAW::ColorSpaceAdobeRGB); }, false}),
    Orvane::Testing::RowName());

TEST(MaskSettingsTest, RawDecoderKeepsTheFrameworkComparison)
{
    const SettingsEffectRawDecoder a("a.cr2");
    const SettingsEffectRawDecoder b("a.cr2");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a != SettingsEffectRawDecoder("b.nef"));
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEqualTo(SettingsEffectEmpty()));

    RAW::RawDecoderParameters parameters;
    parameters.useExposure = true;
    SettingsEffectRawDecoder c;
    c.SetParameters(parameters);
    EXPECT_TRUE(c.GetParameters().useExposure);
}

} // namespace
} // namespace Orvane::Proc
