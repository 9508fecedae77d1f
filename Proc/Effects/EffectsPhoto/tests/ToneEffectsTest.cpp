// The table-driven colour and tone effects, byte for byte against their
// worked examples, through the effect factory with the modules loaded.
#include "Proc/Effects/EffectsPhoto/Details/GradientPalette.h"
#include "Proc/Effects/EffectsPhoto/Details/MixAlpha.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Tone/SettingsEffectBalanceLuma.h"
#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"
#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;
typedef TestFrames::Pixels Pixels;

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const std::string& classId)
{
    return Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
}

struct TableRow
{
    const char* name;
    std::function<std::unique_ptr<Proc::Settings>()> settings;
    PixFmt format;
    Pixels input;
    Pixels expected;
};

template <class T>
std::function<std::unique_ptr<Proc::Settings>()> Settings(std::function<void(T&)> fill)
{
    return [fill] {
        std::unique_ptr<T> settings(new T());
        fill(*settings);
        return std::unique_ptr<Proc::Settings>(std::move(settings));
    };
}

Proc::SettingsEffectWhiteBalance WhiteBalance(Proc::Color color)
{
    return Proc::SettingsEffectWhiteBalance(color);
}

class ToneTableTest : public ::testing::TestWithParam<TableRow>
{};

TEST_P(ToneTableTest, MapsPixelsThroughItsTables)
{
    const TableRow& row = GetParam();
    const std::unique_ptr<Proc::Settings> settings = row.settings();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(settings->GetClassId());
    effect->SetSettings(*settings);
    const boost::intrusive_ptr<Proc::IDataVideo> source =
        TestFrames::FromPixels(Testing::ModuleFactories(), row.format, row.input);
    boost::intrusive_ptr<Proc::IDataVideo> frame = source;
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), row.format);
    EXPECT_EQ(TestFrames::PixelsOf(frame), row.expected);
    // The caller's frame keeps its pixels.
    EXPECT_EQ(TestFrames::PixelsOf(source), row.input);
}

/// A row of n copies of one pixel.
Pixels Repeat(size_t n, const std::vector<uint8_t>& pixel)
{
    return Pixels(n, pixel);
}

/// 10 000 pixels (100, 100, 50) of which the first ten have red 20: the
/// white balance's dark thresholds are 3 (red), 1 (green) and 8 (blue)
/// pixels, its bright ones 0, so red stretches from 20, green from 100 and
/// blue from 50, all up to 255.
Pixels DarkTail(uint8_t darkRed, uint8_t red, uint8_t green, uint8_t blue)
{
    Pixels pixels(10000, std::vector<uint8_t>{red, green, blue});
    for (size_t i = 0; i < 10; ++i)
        pixels[i][0] = darkRed;
    return pixels;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ToneTableTest,
    ::testing::Values(
        TableRow{"AutoColourBalanceExposure10",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetExposure(10); }),
                 PIX_FMT_RGB24,
                 {{100, 128, 50}, {196, 0, 255}},
                 {{130, 166, 65}, {255, 0, 255}}},
        TableRow{"AutoColourBalanceExposureMinus10InBgra",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetExposure(-10); }),
                 PIX_FMT_BGRA,
                 {{100, 128, 255, 7}},
                 {{77, 98, 196, 7}}},
        TableRow{"WhiteBalanceStretchesFromTheDarkTails",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetWhiteBalance(true); }),
                 PIX_FMT_RGB24, DarkTail(20, 100, 100, 50), DarkTail(0, 87, 0, 0)},
        TableRow{"WhiteBalanceOnFewPixelsIsTheIdentity",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetWhiteBalance(true); }),
                 PIX_FMT_RGB24, Repeat(900, {10, 200, 50}), Repeat(900, {10, 200, 50})},
        TableRow{"LightBalanceOnUniformGrey",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetLightBalance(true); }),
                 PIX_FMT_RGB24, Repeat(200, {128, 128, 128}), Repeat(200, {120, 120, 120})},
        TableRow{"LightBalanceOnFewPixelsIsTheGammaTwice",
                 Settings<Proc::SettingsEffectColorBalanceAuto>([](auto& s) { s.SetLightBalance(true); }),
                 PIX_FMT_RGB24, Repeat(3, {128, 128, 128}), Repeat(3, {120, 120, 120})},
        TableRow{"WhiteBalanceTablesOfRedAndBlue",
                 Settings<Proc::SettingsEffectWhiteBalance>([](auto& s) { s.SetColor(Proc::Color(200, 100, 0)); }),
                 PIX_FMT_RGB24,
                 {{128, 100, 128}, {255, 7, 255}, {0, 0, 0}, {201, 1, 255}},
                 {{64, 100, 177}, {255, 7, 255}, {0, 0, 100}, {102, 1, 255}}},
        TableRow{"WhiteBalancePickedColourTurnsGrey",
                 Settings<Proc::SettingsEffectWhiteBalance>([](auto& s) { s.SetColor(Proc::Color(200, 100, 0)); }),
                 PIX_FMT_RGB24,
                 {{200, 100, 0}},
                 {{100, 100, 100}}},
        TableRow{"WhiteBalancePickedColourTurnsGreyBlueFirst",
                 Settings<Proc::SettingsEffectWhiteBalance>([](auto& s) { s.SetColor(Proc::Color(200, 100, 0)); }),
                 PIX_FMT_BGR24,
                 {{0, 100, 200}},
                 {{100, 100, 100}}},
        TableRow{"WhiteBalanceSteepUpperCurve",
                 Settings<Proc::SettingsEffectWhiteBalance>([](auto& s) { s.SetColor(Proc::Color(250, 50, 0)); }),
                 PIX_FMT_RGBA,
                 {{128, 50, 0, 9}, {251, 50, 0, 9}, {255, 50, 0, 9}},
                 {{51, 100, 100, 9}, {102, 100, 100, 9}, {110, 100, 100, 9}}},
        TableRow{"BlackWhiteQuarterThreshold",
                 Settings<Proc::SettingsEffectBlackWhite>([](auto& s) { s.SetThreshold(0.25); }),
                 PIX_FMT_GRAY8,
                 {{63}, {64}, {0}, {255}},
                 {{0}, {255}, {0}, {255}}},
        TableRow{"BlackWhiteColoursKeepRedAndBlue",
                 Settings<Proc::SettingsEffectBlackWhite>(
                     [](auto& s) {
                         s.SetBlack(Proc::Color(255, 0, 0));
                         s.SetWhite(Proc::Color(0, 0, 255));
                     }),
                 PIX_FMT_RGB24,
                 {{10, 10, 10}, {240, 240, 240}},
                 {{255, 0, 0}, {0, 0, 255}}},
        TableRow{"ColourReductionOfRed",
                 Settings<Proc::SettingsEffectColorReduce>([](auto&) {}),
                 PIX_FMT_RGBA,
                 {{200, 50, 50, 77}, {0, 0, 0, 255}, {255, 0, 0, 1}},
                 {{59, 59, 59, 77}, {0, 0, 0, 255}, {0, 0, 0, 1}}},
        TableRow{"ColourReductionTintsLikeTheDarkestPixel",
                 Settings<Proc::SettingsEffectColorReduce>([](auto&) {}),
                 PIX_FMT_RGB24,
                 {{10, 30, 20}, {255, 0, 0}},
                 {{10, 30, 20}, {0, 20, 10}}}),
    Testing::RowName());

struct LumaRow
{
    const char* name;
    Proc::SettingsEffectBalanceLuma settings;
    std::vector<uint8_t> luma;
    std::vector<uint8_t> expected;
};

class BalanceLumaTest : public ::testing::TestWithParam<LumaRow>
{};

TEST_P(BalanceLumaTest, MapsTheLumaAndKeepsTheOtherPlanes)
{
    const LumaRow& row = GetParam();
    const uint32_t width = static_cast<uint32_t>(row.luma.size());
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Testing::ModuleFactories().GetDataVideoFFFactory()->Create(PIX_FMT_YUVA444P, Conf::FrameInfo(width, 1, 1, 1));
    frame->Fill(Proc::Color(40, 90, 200, 33));
    std::copy(row.luma.begin(), row.luma.end(), frame->GetWritablePlane(0).GetData());
    const boost::intrusive_ptr<Proc::IDataVideo> before = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectBalanceLuma::CLASS_ID);
    effect->SetSettings(row.settings);
    effect->Process(frame);

    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUVA444P);
    const uint8_t* luma = boost::intrusive_ptr<const Proc::IDataVideo>(frame)->GetReadOnlyPlane(0).GetData();
    EXPECT_EQ(std::vector<uint8_t>(luma, luma + width), row.expected);
    for (uint32_t plane = 1; plane < 4; ++plane) {
        const Proc::Details::PlaneTemplate<1> a =
            boost::intrusive_ptr<const Proc::IDataVideo>(frame)->GetReadOnlyPlane(plane);
        const Proc::Details::PlaneTemplate<1> b =
            boost::intrusive_ptr<const Proc::IDataVideo>(before)->GetReadOnlyPlane(plane);
        EXPECT_EQ(std::vector<uint8_t>(a.GetData(), a.GetData() + width),
                  std::vector<uint8_t>(b.GetData(), b.GetData() + width))
            << plane;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BalanceLumaTest,
    ::testing::Values(
        LumaRow{"Shadows49",
                Proc::SettingsEffectBalanceLuma(49, 0, 0, false),
                {0, 64, 128, 200, 255},
                {14, 75, 135, 203, 255}},
        LumaRow{
            "ShadowsMinus49", Proc::SettingsEffectBalanceLuma(-49, 0, 0, false), {0, 64, 128, 255}, {0, 53, 121, 255}},
        LumaRow{"Highlights49",
                Proc::SettingsEffectBalanceLuma(0, 49, 0, false),
                {0, 1, 2, 128, 200, 255},
                {0, 0, 1, 134, 210, 255}},
        LumaRow{"Exposure10", Proc::SettingsEffectBalanceLuma(0, 0, 10, false), {100, 200}, {140, 255}},
        LumaRow{"ExposureMinus10", Proc::SettingsEffectBalanceLuma(0, 0, -10, false), {100, 255}, {71, 182}},
        LumaRow{"AutoContrastOfOneLevelIsTheIdentity",
                Proc::SettingsEffectBalanceLuma(0, 0, 0, true),
                {90, 90, 90},
                {90, 90, 90}}),
    Testing::RowName());

TEST(TintTemperatureTest, WarmsTheColourAndKeepsTheBrightness)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Create(Proc::SettingsEffectTintTemperature::CLASS_ID);
    Proc::SettingsEffectTintTemperature settings;
    settings.SetTemperature(20);
    effect->SetSettings(settings);
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGRA}) {
        SCOPED_TRACE(int(format));
        const bool blueFirst = format == PIX_FMT_BGRA;
        boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::FromPixels(
            Testing::ModuleFactories(), format, Pixels(4, std::vector<uint8_t>{100, 100, 100, 200}));
        effect->Process(frame);
        ASSERT_EQ(frame->GetPixFmt(), format);
        const std::vector<uint8_t> pixel = TestFrames::PixelsOf(frame)[0];
        const int red = pixel[blueFirst ? 2 : 0];
        const int blue = pixel[blueFirst ? 0 : 2];
        EXPECT_GT(red, 105);
        EXPECT_LT(blue, 95);
        const double luma = 0.299 * red + 0.587 * pixel[1] + 0.114 * blue;
        EXPECT_NEAR(luma, 100.0, 2.0);
        if (blueFirst)
            EXPECT_EQ(pixel[3], 200);
    }
}

TEST(ColorReduceTest, AnUnknownColourThrowsBeforeAnyPixelIsWritten)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(Proc::SettingsEffectColorReduce::CLASS_ID);
    Proc::SettingsEffectColorReduce settings;
    settings.SetReducedColor(static_cast<Proc::SettingsEffectColorReduce::ReducedColor>(3));
    effect->SetSettings(settings);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{200, 50, 50}});
    const Proc::IDataVideo* before = frame.get();
    try {
        effect->Process(frame);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "logic error");
    }
    EXPECT_EQ(frame.get(), before);
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{200, 50, 50}}));
}

struct PaletteRow
{
    const char* name;
    std::map<uint8_t, Proc::Color> stops;
    uint32_t entry;
    Proc::Color expected;
};

class GradientPaletteTest : public ::testing::TestWithParam<PaletteRow>
{};

TEST_P(GradientPaletteTest, InterpolatesBetweenTheStops)
{
    const PaletteRow& row = GetParam();
    std::array<uint8_t, 1024> palette{};
    Proc::Details::BuildGradientPalette(row.stops, palette);
    const uint8_t* entry = palette.data() + row.entry * 4;
    EXPECT_EQ(Proc::Color(entry[2], entry[1], entry[0], entry[3]), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GradientPaletteTest,
    ::testing::Values(PaletteRow{"RedToBlueAtTheMiddle",
                                 {{0, Proc::Color(255, 0, 0)}, {255, Proc::Color(0, 0, 255)}},
                                 128,
                                 Proc::Color(127, 0, 128)},
                      PaletteRow{"BlackToWhiteIsGrey",
                                 {{0, Proc::Color(0, 0, 0)}, {255, Proc::Color(255, 255, 255)}},
                                 77,
                                 Proc::Color(77, 77, 77)},
                      PaletteRow{"RisingTruncates",
                                 {{0, Proc::Color(0, 0, 0)}, {100, Proc::Color(255, 0, 0)}},
                                 1,
                                 Proc::Color(2, 0, 0)},
                      PaletteRow{"FallingTruncatesTowardZero",
                                 {{0, Proc::Color(255, 0, 0)}, {100, Proc::Color(0, 0, 0)}},
                                 1,
                                 Proc::Color(253, 0, 0)},
                      PaletteRow{"OneStopEverywhere", {{50, Proc::Color(1, 2, 3, 4)}}, 255, Proc::Color(1, 2, 3, 4)},
                      PaletteRow{"BelowTheFirstStop",
                                 {{50, Proc::Color(1, 2, 3, 4)}, {60, Proc::Color(9, 9, 9)}},
                                 0,
                                 Proc::Color(1, 2, 3, 4)}),
    Testing::RowName());

struct MixRow
{
    const char* name;
    double intensity;
    int32_t alpha;
};

class MixAlphaTest : public ::testing::TestWithParam<MixRow>
{};

TEST_P(MixAlphaTest, TheUnprocessedPhotoWeighsTheRestOfTheIntensity)
{
    EXPECT_EQ(Proc::Details::MixAlpha(GetParam().intensity), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Rows, MixAlphaTest,
                         ::testing::Values(MixRow{"Zero", 0.0, 255}, MixRow{"Half", 50.0, 127},
                                           MixRow{"AThird", 33.3, 170}, MixRow{"Full", 100.0, 0}),
                         Testing::RowName());

} // namespace
