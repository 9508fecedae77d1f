// The noise and the smart blur that the sketch and the tilt-shift reach by
// class id.
#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/SettingsEffectNoiseVideo.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> OneInput(const Proc::Settings& settings)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(),
                                                                                Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

Bytes Grey(uint32_t width, uint32_t height, uint8_t value)
{
    return Bytes(height, std::vector<uint8_t>(width, value));
}

/// The standard deviation of the samples of a frame around their mean.
double Spread(const Bytes& rows, double& mean)
{
    double sum = 0.0;
    double squares = 0.0;
    size_t count = 0;
    for (const std::vector<uint8_t>& row : rows) {
        for (uint8_t v : row) {
            sum += v;
            squares += double(v) * v;
            ++count;
        }
    }
    mean = sum / count;
    return std::sqrt(squares / count - mean * mean);
}

TEST(NoiseTest, GaussianNoiseHasTheSpreadOfHalfTheStrength)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 200, Grey(200, 200, 128));
    const boost::intrusive_ptr<const IDataVideo> input = frame;
    OneInput(Proc::SettingsEffectNoiseVideo(40, Proc::SettingsEffectNoiseVideo::METHOD_GAUSSIAN))->Process(frame);
    double mean = 0.0;
    EXPECT_NEAR(Spread(TestFrames::RowsOf(frame), mean), 20.0, 1.0);
    EXPECT_NEAR(mean, 128.0, 1.0);
    EXPECT_EQ(TestFrames::RowsOf(input), Grey(200, 200, 128)) << "the input frame's pixels changed";
}

TEST(NoiseTest, TheSameSeedGivesTheSameGrainAndAlphaStays)
{
    Proc::SettingsEffectNoiseVideo settings(60, Proc::SettingsEffectNoiseVideo::METHOD_UNIFORM);
    settings.SetSeed(3);
    const Bytes rgba(4, std::vector<uint8_t>(4 * 4, 100));
    boost::intrusive_ptr<IDataVideo> first = TestFrames::FromRows(PIX_FMT_RGBA, 4, rgba);
    boost::intrusive_ptr<IDataVideo> second = TestFrames::FromRows(PIX_FMT_RGBA, 4, rgba);
    OneInput(settings)->Process(first);
    OneInput(settings)->Process(second);
    EXPECT_EQ(TestFrames::RowsOf(first), TestFrames::RowsOf(second));
    EXPECT_NE(TestFrames::RowsOf(first), rgba);
    for (const std::vector<uint8_t>& row : TestFrames::RowsOf(first)) {
        for (size_t x = 3; x < row.size(); x += 4)
            EXPECT_EQ(row[x], 100);
    }
}

TEST(NoiseTest, UnknownMethodsThrow)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 1, {{1}});
    EXPECT_THROW(OneInput(Proc::SettingsEffectNoiseVideo(10, Proc::SettingsEffectNoiseVideo::Method(5)))->Process(frame),
                 Proc::EffectException);
}

Proc::SettingsEffectSmartBlur SmartBlur(int32_t blur, int32_t sharpen)
{
    Proc::SettingsEffectSmartBlur settings;
    settings.SetLumaRadius(100);
    settings.SetChromaRadius(100);
    settings.SetLumaBlur(blur);
    settings.SetChromaBlur(blur);
    settings.SetLumaSharpen(sharpen);
    settings.SetChromaSharpen(sharpen);
    return settings;
}

TEST(SmartBlurTest, SmoothsFineGrainButKeepsAStrongEdge)
{
    // Left half dark, right half light, with a checker of +-4 on both.
    Bytes rows(64, std::vector<uint8_t>(64));
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < 64; ++x)
            rows[y][x] = uint8_t((x < 32 ? 40 : 210) + (((x + y) & 1) ? 4 : -4));
    }
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 64, rows);
    OneInput(SmartBlur(100, 0))->Process(frame);
    const Bytes out = TestFrames::RowsOf(frame);
    // The grain is gone inside each half.
    EXPECT_NEAR(out[10][10], 40, 1);
    EXPECT_NEAR(out[10][11], 40, 1);
    EXPECT_NEAR(out[10][50], out[10][51], 1);
    EXPECT_NEAR(out[10][50], 210, 3);
    // Next to the edge the halves stay apart.
    EXPECT_LT(out[10][30], 80);
    EXPECT_GT(out[10][33], 170);
}

TEST(SmartBlurTest, SharpeningAloneRaisesTheContrastOfAnEdge)
{
    boost::intrusive_ptr<IDataVideo> frame =
        TestFrames::FromRows(PIX_FMT_RGB24, 4, {{100, 100, 100, 100, 100, 100, 160, 160, 160, 160, 160, 160}});
    OneInput(SmartBlur(0, 100))->Process(frame);
    const Bytes out = TestFrames::RowsOf(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_LT(out[0][3], 100);
    EXPECT_GT(out[0][6], 160);
}

TEST(SmartBlurTest, EmptySettingsLeaveTheFrame)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 200}});
    const boost::intrusive_ptr<IDataVideo> input = frame;
    OneInput(Proc::SettingsEffectSmartBlur())->Process(frame);
    EXPECT_EQ(frame, input);
}

} // namespace
