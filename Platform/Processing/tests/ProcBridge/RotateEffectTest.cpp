#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Orvane;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
using Proc::SettingsEffectRotate;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> Rotator(const SettingsEffectRotate& settings)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(SettingsEffectRotate::CLASS_ID,
                                                                                Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

SettingsEffectRotate Rotation(double angle, SettingsEffectRotate::OutputSizeMode mode,
                              const Proc::Color& color = Proc::Color(9, 9, 9), bool bilinear = true)
{
    SettingsEffectRotate settings;
    settings.SetAngle(angle);
    settings.SetOutputSizeMode(mode);
    settings.SetColor(color);
    settings.SetBilinear(bilinear);
    return settings;
}

SettingsEffectRotate Custom(double angle, int width, int height)
{
    SettingsEffectRotate settings = Rotation(angle, SettingsEffectRotate::OUTPUT_SIZE_CUSTOM);
    settings.SetWidth(width);
    settings.SetHeight(height);
    return settings;
}

struct RotateRow
{
    const char* name;
    SettingsEffectRotate settings;
    uint32_t width;
    Bytes input;
    uint32_t outWidth;
    Bytes output;
};

class RotateRowTest : public ::testing::TestWithParam<RotateRow>
{};

TEST_P(RotateRowTest, TurnsClockwiseIntoTheModesSize)
{
    const RotateRow& row = GetParam();
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::FromRows(PIX_FMT_GRAY8, row.width, row.input);
    input->SetTime(7);
    boost::intrusive_ptr<IDataVideo> frame = input;
    Rotator(row.settings)->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, row.outWidth);
    EXPECT_EQ(TestFrames::RowsOf(frame), row.output);
    EXPECT_EQ(frame->GetTime(), 7);
    EXPECT_EQ(TestFrames::RowsOf(input), row.input) << "the input frame's pixels changed";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RotateRowTest,
    ::testing::Values(
        RotateRow{"QuarterTurnGrowsToTheBoundingBox",
                  Rotation(90, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING),
                  3,
                  {{1, 2, 3}, {4, 5, 6}},
                  2,
                  {{4, 1}, {5, 2}, {6, 3}}},
        RotateRow{"NegativeQuarterTurnIsCounterClockwise",
                  Rotation(-90, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING),
                  3,
                  {{1, 2, 3}, {4, 5, 6}},
                  2,
                  {{3, 6}, {2, 5}, {1, 4}}},
        RotateRow{"HalfTurnKeepsTheSize",
                  Rotation(540, SettingsEffectRotate::OUTPUT_SIZE_SAME),
                  3,
                  {{1, 2, 3}, {4, 5, 6}},
                  3,
                  {{6, 5, 4}, {3, 2, 1}}},
        RotateRow{"NoTurnPassesUnchanged",
                  Rotation(0, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING),
                  2,
                  {{1, 2}, {3, 4}},
                  2,
                  {{1, 2}, {3, 4}}},
        // A quarter turn inside the frame's own landscape size: the turned
        // picture covers only the middle columns.
        RotateRow{"QuarterTurnInTheSameSizeFillsTheSides",
                  Rotation(90, SettingsEffectRotate::OUTPUT_SIZE_SAME, Proc::Color(9, 9, 9), false),
                  4,
                  {{1, 2, 3, 4}, {5, 6, 7, 8}},
                  4,
                  {{9, 6, 2, 9}, {9, 7, 3, 9}}},
        // Off the quarter-turn road: a hair above 90 degrees sampled to the
        // nearest pixel still turns the bright right-hand pixel downwards.
        RotateRow{"GeneralAngleTurnsClockwise",
                  Rotation(90.0001, SettingsEffectRotate::OUTPUT_SIZE_SAME, Proc::Color(9, 9, 9), false),
                  3,
                  {{0, 0, 0}, {0, 0, 200}, {0, 0, 0}},
                  3,
                  {{0, 0, 0}, {0, 0, 0}, {0, 200, 0}}},
        RotateRow{
            "CustomSizeCentresThePicture", Custom(0, 4, 2), 2, {{1, 2}, {3, 4}}, 4, {{9, 1, 2, 9}, {9, 3, 4, 9}}}),
    Testing::RowName());

TEST(RotateEffectTest, BoundingBoxHoldsTheWholePictureAndFillsTheCorners)
{
    const boost::intrusive_ptr<IDataVideo> input = TestFrames::Make(PIX_FMT_RGBA, 40, 20, Proc::Color(10, 20, 30));
    boost::intrusive_ptr<IDataVideo> frame = input;
    Rotator(Rotation(30, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING, Proc::Color(255, 255, 255, 0)))->Process(frame);
    // 40 cos 30 + 20 sin 30 = 44.6, 40 sin 30 + 20 cos 30 = 37.3.
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(45, 38));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGBA);
    for (uint32_t c = 0; c < 4; ++c)
        EXPECT_EQ(TestFrames::At(frame, 22, 19, c), (std::vector<uint8_t>{10, 20, 30, 255}[c])) << c;
    // Corners lie outside the turned picture: transparent white.
    for (const auto& corner :
         {std::make_pair(0u, 0u), std::make_pair(44u, 0u), std::make_pair(0u, 37u), std::make_pair(44u, 37u)}) {
        EXPECT_EQ(TestFrames::At(frame, corner.first, corner.second, 3), 0);
        EXPECT_EQ(TestFrames::At(frame, corner.first, corner.second, 0), 255);
    }
    // Every opaque pixel of the source is still there: the picture's area
    // (800 pixels) survives as alpha coverage.
    double coverage = 0;
    for (uint32_t y = 0; y < 38; ++y)
        for (uint32_t x = 0; x < 45; ++x)
            coverage += TestFrames::At(frame, x, y, 3) / 255.0;
    EXPECT_NEAR(coverage, 800.0, 8.0);
}

// A turned cut-out laid over a transparent white fill keeps its own colour
// where it covers a pixel only in part: no light fringe round its edge.
TEST(RotateEffectTest, PartlyCoveredEdgePixelsKeepThePicturesColour)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_BGRA, 30, 20, Proc::Color(200, 0, 0));
    Rotator(Rotation(30, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING, Proc::Color(255, 255, 255, 0)))->Process(frame);
    int partial = 0;
    for (const std::vector<uint8_t>& pixel : TestFrames::PixelsOf(frame)) {
        if (pixel[3] == 0) {
            EXPECT_EQ(pixel, (std::vector<uint8_t>{255, 255, 255, 0}));
            continue;
        }
        partial += pixel[3] < 255;
        ASSERT_EQ(pixel[2], 200);
        ASSERT_EQ(pixel[1], 0);
        ASSERT_EQ(pixel[0], 0);
    }
    EXPECT_GT(partial, 20) << "the edge should be smooth";
}

TEST(RotateEffectTest, InscribedRectangleLeavesNoCorner)
{
    struct Case
    {
        double angle;
        uint32_t width, height, outWidth, outHeight;
    };
    // f = min(w / (w cos + h sin), h / (w sin + h cos)).
    for (const Case& c : {Case{45, 40, 40, 28, 28}, Case{-2.5, 400, 300, 378, 283}, Case{90, 40, 20, 20, 10}}) {
        SCOPED_TRACE(c.angle);
        boost::intrusive_ptr<IDataVideo> frame =
            TestFrames::Make(PIX_FMT_BGRA, c.width, c.height, Proc::Color(50, 60, 70));
        Rotator(Rotation(c.angle, SettingsEffectRotate::OUTPUT_SIZE_INSCRIBED, Proc::Color(200, 200, 200, 0)))
            ->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(c.outWidth, c.outHeight));
        for (uint32_t y = 0; y < c.outHeight; ++y)
            for (uint32_t x = 0; x < c.outWidth; ++x)
                ASSERT_EQ(TestFrames::At(frame, x, y, 3), 255) << x << "," << y;
    }
}

TEST(RotateEffectTest, SubsampledPlanesTurnWithTheirOwnScale)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_YUV420P, 64, 32, Proc::Color(200, 100, 50));
    const Bytes luma = TestFrames::RowsOf(frame, 0);
    const Bytes cb = TestFrames::RowsOf(frame, 1);
    Rotator(Rotation(30, SettingsEffectRotate::OUTPUT_SIZE_SAME, Proc::Color(0, 0, 0)))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUV420P);
    // Centre: the picture in every plane; corners: black (luma 16, chroma 128).
    EXPECT_EQ(TestFrames::RowsOf(frame, 0)[16][32], luma[16][32]);
    EXPECT_EQ(TestFrames::RowsOf(frame, 1)[8][16], cb[8][16]);
    EXPECT_EQ(TestFrames::RowsOf(frame, 2)[8][16],
              TestFrames::RowsOf(TestFrames::Make(PIX_FMT_YUV420P, 2, 2, Proc::Color(200, 100, 50)), 2)[0][0]);
    EXPECT_EQ(TestFrames::RowsOf(frame, 0)[0][0], 16);
    EXPECT_EQ(TestFrames::RowsOf(frame, 1)[0][0], 128);
    EXPECT_EQ(TestFrames::RowsOf(frame, 2)[15][31], 128);
}

TEST(RotateEffectTest, PaletteFramesFillWithTheirOwnNearestEntry)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_PAL8, 4, {{1, 1, 1, 1}, {1, 1, 1, 1}});
    uint8_t* palette = frame->GetPlane(1).GetData();
    for (uint32_t i = 0; i < 256; ++i) {
        palette[i * 4] = palette[i * 4 + 1] = palette[i * 4 + 2] = 0;
        palette[i * 4 + 3] = 255;
    }
    // Entry 200 is the only red one.
    palette[200 * 4 + 2] = 255;
    Rotator(Rotation(45, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING, Proc::Color(250, 0, 0)))->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_PAL8);
    const Bytes rows = TestFrames::RowsOf(frame);
    EXPECT_EQ(rows.front().front(), 200);
    EXPECT_EQ(rows.back().back(), 200);
    EXPECT_EQ(rows[rows.size() / 2][rows.front().size() / 2], 1);
    EXPECT_EQ(frame->GetPlane(1).GetData()[200 * 4 + 2], 255);
}

TEST(RotateEffectTest, FormatsDescribeTheResultAndBadSizesFail)
{
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
    format->InitByPixelAspect(400, 300, 1, 1);
    format->SetPixelFormat(PIX_FMT_ARGB);
    Rotator(Rotation(90, SettingsEffectRotate::OUTPUT_SIZE_BOUNDING))->ProcessFormat(format);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(300, 400));

    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{1}});
    EXPECT_THROW(Rotator(Custom(10, 0, 5))->Process(frame), Proc::EffectException);
    EXPECT_THROW(Rotator(Rotation(std::numeric_limits<double>::quiet_NaN(), SettingsEffectRotate::OUTPUT_SIZE_SAME))
                     ->Process(frame),
                 Proc::EffectException);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{1}}));
}

} // namespace
