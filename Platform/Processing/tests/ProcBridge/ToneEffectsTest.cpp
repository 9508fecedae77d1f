// The converter's planar and extra packed formats, and the tone effects the
// photo effects reach by class id: colour balance, blur, alpha extractor,
// posterize, and the blender over planar YUV.
#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectPosterize.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> OneInput(const std::string& classId, const Proc::Settings& settings)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

boost::intrusive_ptr<IDataVideo> Convert(boost::intrusive_ptr<IDataVideo> frame, PixFmt target)
{
    OneInput(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::SettingsColorspaceConverter(target, true))
        ->Process(frame);
    return frame;
}

/// A smooth RGBA picture (chroma varies slowly, as in photographs); a
/// translucent one lies over black in formats without alpha.
boost::intrusive_ptr<IDataVideo> Smooth(uint32_t width, uint32_t height, bool opaque = true)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_RGBA, Conf::FrameInfo(width, height));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = plane.GetOffsetPtr(x * 4, y);
            p[0] = static_cast<uint8_t>(40 + x * 4);
            p[1] = static_cast<uint8_t>(200 - y * 5);
            p[2] = static_cast<uint8_t>(90 + x + y);
            p[3] = opaque ? 255 : static_cast<uint8_t>(x * 9 + y);
        }
    return frame;
}

int LargestDifference(const Bytes& a, const Bytes& b, uint32_t step, uint32_t channels)
{
    int largest = 0;
    for (size_t y = 0; y < a.size(); ++y)
        for (size_t x = 0; x < a[y].size(); x += step)
            for (uint32_t c = 0; c < channels; ++c)
                largest = std::max(largest, std::abs(int(a[y][x + c]) - int(b[y][x + c])));
    return largest;
}

struct ToneRoundTripRow
{
    const char* name;
    PixFmt format;
    int tolerance;
    bool keepsAlpha;
};

class ConverterRoundTripTest : public ::testing::TestWithParam<ToneRoundTripRow>
{};

TEST_P(ConverterRoundTripTest, ComesBackCloseToThePicture)
{
    const ToneRoundTripRow& row = GetParam();
    const boost::intrusive_ptr<IDataVideo> picture = Smooth(21, 13, !row.keepsAlpha);
    const boost::intrusive_ptr<IDataVideo> converted = Convert(picture, row.format);
    ASSERT_EQ(converted->GetPixFmt(), row.format);
    EXPECT_EQ(converted->GetFrameInfo().width, 21u);
    EXPECT_EQ(converted->GetFrameInfo().height, 13u);
    const boost::intrusive_ptr<IDataVideo> back = Convert(converted, PIX_FMT_RGBA);
    EXPECT_LE(LargestDifference(TestFrames::RowsOf(back), TestFrames::RowsOf(picture), 4, 3), row.tolerance);
    if (row.keepsAlpha)
        EXPECT_EQ(LargestDifference(TestFrames::RowsOf(back), TestFrames::RowsOf(picture), 4, 4),
                  LargestDifference(TestFrames::RowsOf(back), TestFrames::RowsOf(picture), 4, 3));
}

INSTANTIATE_TEST_SUITE_P(Formats, ConverterRoundTripTest,
                         ::testing::Values(ToneRoundTripRow{"Yuv420p", PIX_FMT_YUV420P, 8, false},
                                           ToneRoundTripRow{"Yuv422p", PIX_FMT_YUV422P, 8, false},
                                           ToneRoundTripRow{"Yuv444p", PIX_FMT_YUV444P, 3, false},
                                           ToneRoundTripRow{"Yuv410p", PIX_FMT_YUV410P, 14, false},
                                           ToneRoundTripRow{"Yuv411p", PIX_FMT_YUV411P, 14, false},
                                           ToneRoundTripRow{"Yuvj420p", PIX_FMT_YUVJ420P, 8, false},
                                           ToneRoundTripRow{"Yuvj422p", PIX_FMT_YUVJ422P, 8, false},
                                           ToneRoundTripRow{"Yuvj444p", PIX_FMT_YUVJ444P, 2, false},
                                           ToneRoundTripRow{"Yuv440p", PIX_FMT_YUV440P, 8, false},
                                           ToneRoundTripRow{"Yuvj440p", PIX_FMT_YUVJ440P, 8, false},
                                           ToneRoundTripRow{"Yuva420p", PIX_FMT_YUVA420P, 8, true},
                                           ToneRoundTripRow{"Yuva422p", PIX_FMT_YUVA422P, 8, true},
                                           ToneRoundTripRow{"Yuva444p", PIX_FMT_YUVA444P, 3, true},
                                           ToneRoundTripRow{"Yuvj411p", PIX_FMT_YUVJ411P, 14, false},
                                           ToneRoundTripRow{"Argb", PIX_FMT_ARGB, 0, true},
                                           ToneRoundTripRow{"Abgr", PIX_FMT_ABGR, 0, true},
                                           ToneRoundTripRow{"Xrgb", PIX_FMT_0RGB, 0, false},
                                           ToneRoundTripRow{"Rgbx", PIX_FMT_RGB0, 0, false},
                                           ToneRoundTripRow{"Xbgr", PIX_FMT_0BGR, 0, false},
                                           ToneRoundTripRow{"Bgrx", PIX_FMT_BGR0, 0, false}),
                         Testing::RowName());

TEST(ConverterTest, PlaneZeroOfPlanarYuvIsTheFullResolutionLuma)
{
    boost::intrusive_ptr<IDataVideo> grey = TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 128, 255}});
    EXPECT_EQ(TestFrames::RowsOf(Convert(grey, PIX_FMT_YUVJ420P)), (Bytes{{0, 128, 255}}));
    EXPECT_EQ(TestFrames::RowsOf(Convert(grey, PIX_FMT_YUV444P)), (Bytes{{16, 126, 235}}));
    EXPECT_EQ(TestFrames::RowsOf(Convert(Convert(grey, PIX_FMT_YUV444P), PIX_FMT_GRAY8)), (Bytes{{0, 128, 255}}));
}

TEST(ConverterTest, PaletteTargetQuantisesRichPictures)
{
    const boost::intrusive_ptr<IDataVideo> picture = Smooth(40, 30);
    const boost::intrusive_ptr<IDataVideo> indexed = Convert(picture, PIX_FMT_PAL8);
    ASSERT_EQ(indexed->GetPixFmt(), PIX_FMT_PAL8);
    const boost::intrusive_ptr<IDataVideo> back = Convert(indexed, PIX_FMT_RGB24);
    EXPECT_LE(LargestDifference(TestFrames::RowsOf(back), TestFrames::RowsOf(Convert(picture, PIX_FMT_RGB24)), 3, 3),
              43);
}

struct BalanceRow
{
    const char* name;
    Proc::SettingsEffectColorBalance settings;
    PixFmt format;
    Bytes input;
    Bytes expected;
};

Proc::SettingsEffectColorBalance Balance(std::function<void(Proc::SettingsEffectColorBalance&)> fill)
{
    Proc::SettingsEffectColorBalance settings;
    fill(settings);
    return settings;
}

class ColorBalanceTest : public ::testing::TestWithParam<BalanceRow>
{};

TEST_P(ColorBalanceTest, MapsTheLevels)
{
    const BalanceRow& row = GetParam();
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(
        row.format, static_cast<uint32_t>(row.input[0].size()) / (row.format == PIX_FMT_GRAY8 ? 1 : 3), row.input);
    boost::intrusive_ptr<IDataVideo> frame = input;
    OneInput(Proc::SettingsEffectColorBalance::CLASS_ID, row.settings)->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), row.expected);
    EXPECT_EQ(TestFrames::RowsOf(input), row.input);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColorBalanceTest,
    ::testing::Values(
        BalanceRow{
            "Brightness", Proc::SettingsEffectColorBalance(10), PIX_FMT_GRAY8, {{0, 100, 250}}, {{10, 110, 255}}},
        BalanceRow{
            "Contrast", Proc::SettingsEffectColorBalance(0, 100), PIX_FMT_GRAY8, {{64, 128, 192}}, {{0, 128, 255}}},
        BalanceRow{"GammaBrightensTheShadows",
                   Balance([](auto& s) { s.SetGamma(100); }),
                   PIX_FMT_GRAY8,
                   {{0, 64, 255}},
                   {{0, 128, 255}}},
        BalanceRow{"NegativeGammaDarkensThem",
                   Balance([](auto& s) { s.SetGamma(-100); }),
                   PIX_FMT_GRAY8,
                   {{0, 128, 255}},
                   {{0, 64, 255}}},
        BalanceRow{"NoSaturationIsGrey",
                   Balance([](auto& s) { s.SetSaturation(-100); }),
                   PIX_FMT_RGB24,
                   {{255, 0, 0}},
                   {{54, 54, 54}}},
        BalanceRow{
            "EmptyLeavesThePixels", Proc::SettingsEffectColorBalance(), PIX_FMT_RGB24, {{1, 2, 3}}, {{1, 2, 3}}}),
    Testing::RowName());

TEST(ColorBalanceTest, PlanarYuvMovesTheLumaAndTheChroma)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_YUV420P, Conf::FrameInfo(4, 4));
    frame->Fill(Proc::Color(200, 40, 40));
    const uint8_t luma = TestFrames::RowsOf(frame)[0][0];
    OneInput(Proc::SettingsEffectColorBalance::CLASS_ID, Proc::SettingsEffectColorBalance(20, 0, -100))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV420P);
    EXPECT_EQ(TestFrames::RowsOf(frame)[3][3], luma + 20);
    EXPECT_EQ(TestFrames::RowsOf(frame, 1), (Bytes{{128, 128}, {128, 128}}));
}

TEST(BlurTest, GaussianSpreadsAnImpulseAndKeepsAFlatField)
{
    Proc::SettingsEffectBlur settings;
    settings.SetKernelLength(2);
    settings.SetDevX(100.0);
    settings.SetDevY(100.0);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> blur =
        OneInput(Proc::SettingsEffectBlur::CLASS_ID, settings);
    boost::intrusive_ptr<IDataVideo> flat =
        TestFrames::FromRows(PIX_FMT_GRAY8, 4, {{90, 90, 90, 90}, {90, 90, 90, 90}});
    blur->Process(flat);
    EXPECT_EQ(TestFrames::RowsOf(flat), (Bytes{{90, 90, 90, 90}, {90, 90, 90, 90}}));

    Bytes impulse(9, std::vector<uint8_t>(9, 0));
    impulse[4][4] = 250;
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 9, impulse);
    blur->Process(frame);
    // A 5 x 5 window with a very wide bell is nearly a box of 25.
    EXPECT_EQ(TestFrames::RowsOf(frame)[4][4], 10);
    EXPECT_EQ(TestFrames::RowsOf(frame)[2][2], 10);
    EXPECT_EQ(TestFrames::RowsOf(frame)[1][1], 0);
}

TEST(BlurTest, UnknownAlgorithmsThrow)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> blur =
        OneInput(Proc::SettingsEffectBlur::CLASS_ID,
                 Proc::SettingsEffectBlur(static_cast<Proc::SettingsEffectBlur::Algorithm>(7)));
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{1}});
    EXPECT_THROW(blur->Process(frame), Proc::EffectException);
    EXPECT_EQ(Proc::SettingsEffectBlur().GetAlgorithm(), Proc::SettingsEffectBlur::ALGORITHM_GAUSSIAN);
}

TEST(AlphaExtractorTest, TheFrameBecomesItsAlpha)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> extractor =
        OneInput(Proc::SettingsEffectAlphaExtractor::CLASS_ID, Proc::SettingsEffectAlphaExtractor());
    boost::intrusive_ptr<IDataVideo> argb = TestFrames::FromRows(PIX_FMT_ARGB, 2, {{7, 1, 2, 3, 9, 4, 5, 6}});
    extractor->Process(argb);
    ASSERT_EQ(argb->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::RowsOf(argb), (Bytes{{7, 9}}));
    boost::intrusive_ptr<IDataVideo> rgb = TestFrames::FromRows(PIX_FMT_RGB24, 2, {{1, 2, 3, 4, 5, 6}});
    extractor->Process(rgb);
    EXPECT_EQ(TestFrames::RowsOf(rgb), (Bytes{{255, 255}}));
    // The padding byte of an X format is not an alpha.
    boost::intrusive_ptr<IDataVideo> xbgr = TestFrames::FromRows(PIX_FMT_0BGR, 2, {{7, 1, 2, 3, 9, 4, 5, 6}});
    extractor->Process(xbgr);
    EXPECT_EQ(TestFrames::RowsOf(xbgr), (Bytes{{255, 255}}));
    boost::intrusive_ptr<IDataVideo> abgr = TestFrames::FromRows(PIX_FMT_ABGR, 2, {{7, 1, 2, 3, 9, 4, 5, 6}});
    extractor->Process(abgr);
    EXPECT_EQ(TestFrames::RowsOf(abgr), (Bytes{{7, 9}}));
    boost::intrusive_ptr<IDataVideo> yuva = Proc::DataVideoFF::Create(PIX_FMT_YUVA420P, Conf::FrameInfo(2, 2));
    yuva->Fill(Proc::Color(1, 2, 3, 44));
    extractor->Process(yuva);
    EXPECT_EQ(TestFrames::RowsOf(yuva), (Bytes{{44, 44}, {44, 44}}));
}

TEST(ImageBlenderTest, PlanarFramesBlendThroughTheirWeightPlanes)
{
    boost::intrusive_ptr<IDataVideo> first = Proc::DataVideoFF::Create(PIX_FMT_YUV444P, Conf::FrameInfo(2, 1));
    first->Fill(Proc::Color(0, 0, 0));
    boost::intrusive_ptr<IDataVideo> second = Proc::DataVideoFF::Create(PIX_FMT_YUV444P, Conf::FrameInfo(2, 1));
    second->Fill(Proc::Color(255, 255, 255));
    const uint8_t weights[2] = {0, 255};
    second->SetPlane(3, Proc::Details::PlaneTemplate<1>(weights, 2, 2, 1));
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> blender =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateTwoInputEffect(
            Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    blender->SetSettings(Proc::SettingsEffectImageBlender());
    blender->Process(first, second);
    ASSERT_EQ(first->GetPixFmt(), PIX_FMT_YUV444P);
    EXPECT_EQ(TestFrames::RowsOf(first), (Bytes{{16, 235}}));
}

Proc::SettingsEffectPosterize Posterize(int colours, bool palette, int seed = 0)
{
    Proc::SettingsEffectPosterize settings;
    settings.SetColorsNumber(colours);
    settings.SetIsPal(palette);
    settings.SetSeed(seed);
    return settings;
}

/// Two colours side by side, with a few shades of each.
boost::intrusive_ptr<IDataVideo> TwoColours()
{
    return TestFrames::FromRows(
        PIX_FMT_RGB24, 4,
        {{200, 0, 0, 198, 2, 0, 0, 10, 200, 0, 12, 202}, {201, 1, 0, 199, 0, 1, 1, 11, 201, 0, 10, 200}});
}

TEST(PosterizeTest, APaletteFrameIndexesTheColoursFound)
{
    const boost::intrusive_ptr<IDataVideo> input = TwoColours();
    const Bytes before = TestFrames::RowsOf(input);
    boost::intrusive_ptr<IDataVideo> frame = input;
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(2, true, 7))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_PAL8);
    EXPECT_EQ(frame->GetFrameInfo(), input->GetFrameInfo());
    const Bytes indices = TestFrames::RowsOf(frame, 0);
    const uint8_t red = indices[0][0];
    const uint8_t blue = indices[0][2];
    EXPECT_NE(red, blue);
    EXPECT_LT(std::max(red, blue), 2);
    EXPECT_EQ(indices, (Bytes{{red, red, blue, blue}, {red, red, blue, blue}}));
    // The palette holds the clusters' means, blue, green, red, opaque;
    // entries beyond the count are transparent black.
    const uint8_t* palette = boost::intrusive_ptr<const IDataVideo>(frame)->GetPlane(1).GetData();
    auto entry = [palette](uint8_t index) {
        return std::vector<uint8_t>(palette + 4 * index, palette + 4 * index + 4);
    };
    EXPECT_EQ(entry(red), (std::vector<uint8_t>{0, 1, 200, 255}));
    EXPECT_EQ(entry(blue), (std::vector<uint8_t>{201, 11, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(palette + 8, palette + 12), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(TestFrames::RowsOf(input), before);
}

TEST(PosterizeTest, WithoutThePaletteEveryPixelTakesItsClustersColourInItsOwnFormat)
{
    boost::intrusive_ptr<IDataVideo> frame = TwoColours();
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(2, false))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(TestFrames::RowsOf(frame),
              (Bytes{{200, 1, 0, 200, 1, 0, 0, 11, 201, 0, 11, 201}, {200, 1, 0, 200, 1, 0, 0, 11, 201, 0, 11, 201}}));
}

TEST(PosterizeTest, OneColourIsTheMeanEverywhereAndTheSeedRepeatsTheResult)
{
    boost::intrusive_ptr<IDataVideo> frame = TwoColours();
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(1, true))->Process(frame);
    EXPECT_EQ(TestFrames::RowsOf(frame, 0), (Bytes{{0, 0, 0, 0}, {0, 0, 0, 0}}));

    const boost::intrusive_ptr<IDataVideo> picture = Smooth(40, 30);
    boost::intrusive_ptr<IDataVideo> first = picture;
    boost::intrusive_ptr<IDataVideo> second = picture;
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(6, true, 3))->Process(first);
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(6, true, 3))->Process(second);
    EXPECT_EQ(TestFrames::RowsOf(first, 0), TestFrames::RowsOf(second, 0));
    EXPECT_EQ(TestFrames::RowsOf(first, 1), TestFrames::RowsOf(second, 1));
    for (const std::vector<uint8_t>& row : TestFrames::RowsOf(first, 0))
        for (uint8_t index : row)
            ASSERT_LT(index, 6);
}

TEST(PosterizeTest, NoColoursLeaveTheFrame)
{
    const boost::intrusive_ptr<IDataVideo> input = TwoColours();
    boost::intrusive_ptr<IDataVideo> frame = input;
    EXPECT_TRUE(Posterize(0, true).IsEmpty());
    OneInput(Proc::SettingsEffectPosterize::CLASS_ID, Posterize(0, true))->Process(frame);
    EXPECT_EQ(frame, input);
}

} // namespace
