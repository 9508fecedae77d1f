// The palette blend and the coloured glass, byte for byte against their
// worked examples, through the effect factory with the modules loaded.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"
#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;
typedef TestFrames::Pixels Pixels;

namespace {

/// An index picture of one row.
boost::intrusive_ptr<Proc::IDataVideo> Indices(const std::vector<uint8_t>& keys)
{
    return TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_GRAY8, static_cast<uint32_t>(keys.size()), 1,
                            [&keys](uint32_t x, uint32_t, uint32_t) { return keys[x]; });
}

Proc::SettingsEffectBlendPalette Palette(int alpha, int x = 0, int y = 0)
{
    Proc::SettingsEffectBlendPalette settings(
        Proc::SettingsEffectBlendPalette::Palette{{5, Proc::Color(255, 0, 0, 255)}, {9, Proc::Color(0, 0, 255, 128)}});
    settings.SetAlpha(alpha);
    settings.SetPositionX(x);
    settings.SetPositionY(y);
    return settings;
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo> BlendPalette(const Proc::SettingsEffectBlendPalette& settings)
{
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateTwoInputEffect(Proc::SettingsEffectBlendPalette::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

struct PaletteRow
{
    const char* name;
    Proc::SettingsEffectBlendPalette settings;
    PixFmt format;
    Pixels photo;
    std::vector<uint8_t> keys;
    Pixels expected;
};

class BlendPaletteTest : public ::testing::TestWithParam<PaletteRow>
{};

TEST_P(BlendPaletteTest, PaintsTheIndexedColoursOverThePhotoInPlace)
{
    const PaletteRow& row = GetParam();
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), row.format, row.photo);
    const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
    BlendPalette(row.settings)->Process(frame, Indices(row.keys));
    EXPECT_EQ(frame, input);
    EXPECT_EQ(TestFrames::PixelsOf(frame), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BlendPaletteTest,
    ::testing::Values(
        PaletteRow{"FullGlobalAlpha", Palette(255), PIX_FMT_RGB24, {{100, 100, 100}}, {5}, {{255, 0, 0}}},
        PaletteRow{"HalfGlobalAlpha", Palette(128), PIX_FMT_RGB24, {{100, 100, 100}}, {5}, {{177, 49, 49}}},
        PaletteRow{"HalfColourAlpha", Palette(255), PIX_FMT_BGR24, {{100, 100, 100}}, {9}, {{177, 49, 49}}},
        PaletteRow{"AnIndexWithoutAnEntryKeepsThePixel",
                   Palette(255),
                   PIX_FMT_RGB24,
                   {{100, 100, 100}, {7, 8, 9}},
                   {6, 0},
                   {{100, 100, 100}, {7, 8, 9}}},
        PaletteRow{"NoAlphaPaintsNothing", Palette(0), PIX_FMT_RGB24, {{100, 100, 100}}, {5}, {{100, 100, 100}}},
        PaletteRow{"ANegativePositionSkipsTheIndicesBeforeIt",
                   Palette(255, -1),
                   PIX_FMT_RGB24,
                   {{1, 1, 1}, {2, 2, 2}},
                   {5, 6, 5},
                   {{1, 1, 1}, {255, 0, 0}}},
        PaletteRow{"APositionMovesTheIndicesRight",
                   Palette(255, 1),
                   PIX_FMT_RGB24,
                   {{1, 1, 1}, {2, 2, 2}},
                   {5, 5},
                   {{1, 1, 1}, {255, 0, 0}}},
        PaletteRow{"IndicesBeyondTheFrameChangeNothing", Palette(255, 5), PIX_FMT_RGB24, {{1, 1, 1}}, {5}, {{1, 1, 1}}},
        // Four-byte pixels keep their own fourth byte; the colour's alpha
        // weighs the colour.
        PaletteRow{"FourBytePixelsKeepTheirAlpha",
                   Palette(255),
                   PIX_FMT_RGBA,
                   {{100, 100, 100, 77}},
                   {9},
                   {{49, 49, 177, 77}}},
        PaletteRow{
            "FourBytePixelsBlueFirst", Palette(128), PIX_FMT_BGR0, {{100, 100, 100, 0}}, {5}, {{49, 49, 177, 0}}}),
    Testing::RowName());

TEST(BlendPaletteTest, AFormatOutsideThePackedRgbOnesFails)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Testing::ModuleFactories().GetDataVideoFFFactory()->Create(PIX_FMT_YUV420P, Conf::FrameInfo(2, 2));
    try {
        BlendPalette(Palette(255))->Process(frame, Indices({5, 5}));
        FAIL() << "no failure";
    } catch (const Proc::EffectException& e) {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, "Pixel format is not supported!");
    }
    // Without alpha, or without overlap, any format passes untouched.
    EXPECT_NO_THROW(BlendPalette(Palette(0))->Process(frame, Indices({5, 5})));
    EXPECT_NO_THROW(BlendPalette(Palette(255, 9))->Process(frame, Indices({5, 5})));
}

TEST(BlendPaletteTest, SettingsWithoutAPaletteOnlyMoveTheOverlay)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect = BlendPalette(Palette(128));
    Proc::SettingsEffectBlendPalette move;
    move.SetPositionX(1);
    move.SetAlpha(255);
    effect->SetSettings(move);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{100, 100, 100}, {100, 100, 100}});
    effect->Process(frame, Indices({5}));
    // The palette and the alpha of before, at the new place.
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{100, 100, 100}, {177, 49, 49}}));

    // A new palette replaces the colours.
    Proc::SettingsEffectBlendPalette green(Proc::SettingsEffectBlendPalette::Palette{{5, Proc::Color(0, 255, 0, 255)}});
    effect->SetSettings(green);
    frame = TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{100, 100, 100}});
    effect->Process(frame, Indices({5}));
    EXPECT_EQ(TestFrames::PixelsOf(frame), (Pixels{{0, 255, 0}}));
}

Proc::SettingsEffectColoredGlass Glass(Proc::Color colour, int32_t opacity)
{
    Proc::SettingsEffectColoredGlass settings;
    settings.SetColor(colour);
    settings.SetAlpha(opacity);
    return settings;
}

struct GlassRow
{
    const char* name;
    Proc::SettingsEffectColoredGlass settings;
    PixFmt format;
    Pixels photo;
    Pixels expected;
};

class ColoredGlassTest : public ::testing::TestWithParam<GlassRow>
{};

TEST_P(ColoredGlassTest, MixesEveryByteWithTheColour)
{
    const GlassRow& row = GetParam();
    const boost::intrusive_ptr<Proc::IDataVideo> input =
        TestFrames::FromPixels(Testing::ModuleFactories(), row.format, row.photo);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectColoredGlass::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    effect->SetSettings(row.settings);
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), row.format);
    EXPECT_EQ(TestFrames::PixelsOf(frame), row.expected);
    EXPECT_EQ(TestFrames::PixelsOf(input), row.photo);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColoredGlassTest,
    ::testing::Values(
        GlassRow{
            "HalfOpacity", Glass(Proc::Color(200, 200, 200), 50), PIX_FMT_RGB24, {{100, 100, 100}}, {{149, 149, 149}}},
        GlassRow{"FullOpacityIsTheColour",
                 Glass(Proc::Color(200, 30, 7), 100),
                 PIX_FMT_RGB24,
                 {{100, 100, 100}, {0, 255, 9}},
                 {{200, 30, 7}, {200, 30, 7}}},
        GlassRow{"FullOpacityTakesTheColoursAlphaToo",
                 Glass(Proc::Color(200, 30, 7, 40), 100),
                 PIX_FMT_BGRA,
                 {{100, 100, 100, 255}},
                 {{7, 30, 200, 40}}},
        GlassRow{"AlphaFirstFormats",
                 Glass(Proc::Color(200, 30, 7, 40), 100),
                 PIX_FMT_ARGB,
                 {{255, 100, 100, 100}},
                 {{40, 200, 30, 7}}},
        GlassRow{"NoOpacityIsEmpty", Glass(Proc::Color(200, 30, 7), 0), PIX_FMT_RGB24, {{1, 2, 3}}, {{1, 2, 3}}},
        GlassRow{"OpacitiesBeyondAHundredAreHeldThere",
                 Glass(Proc::Color(200, 30, 7), 180),
                 PIX_FMT_RGB24,
                 {{1, 2, 3}},
                 {{200, 30, 7}}}),
    Testing::RowName());

TEST(ColoredGlassTest, APlanarPhotoComesBackInTheFormatItWasWorkedIn)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Testing::ModuleFactories().GetDataVideoFFFactory()->Create(PIX_FMT_YUV420P, Conf::FrameInfo(4, 2));
    frame->Fill(Proc::Color(100, 100, 100));
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectColoredGlass::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    effect->SetSettings(Glass(Proc::Color(200, 30, 7), 100));
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::PixelsOf(frame), Pixels(8, std::vector<uint8_t>{200, 30, 7}));
}

} // namespace
