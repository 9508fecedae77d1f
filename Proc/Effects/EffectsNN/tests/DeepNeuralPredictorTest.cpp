#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include "ConfBridge/ImplNames.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using Proc::Neural::ModelFileId;
using Testing::NeuralEffectFactories;
using Testing::TestFrames;

namespace {

Proc::SettingsEffectDeepNeuralPredictor Predictor(ModelFileId model, int width, int height, int channels,
                                                  int outputChannels)
{
    Proc::SettingsEffectDeepNeuralPredictor settings(width, height, channels);
    settings.SetMainOutputShape({1, outputChannels, height, width});
    settings.SetModelId(model);
    return settings;
}

class DeepNeuralPredictorTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IDataVideo> Frame(uint32_t width, uint32_t height)
    {
        return TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height, &TestFrames::Pattern);
    }

    const boost::intrusive_ptr<Proc::IDataVideo>& Result() const
    {
        return dynamic_cast<const Proc::SettingsEffectDeepNeuralPredictor&>(m_predictor->GetSettingsBase()).GetResult();
    }

    NeuralEffectFactories m_factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_predictor = m_factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDeepNeuralPredictor::CLASS_ID, Proc::ImplNames::DEFAULT);
};

TEST_F(DeepNeuralPredictorTest, ResultHasTheModelSizeAndTheCallerKeepsItsFrame)
{
    m_predictor->SetSettings(Predictor(ModelFileId::DeepDenoiser, 512, 512, 3, 3));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(1000, 600);
    const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_predictor->Process(frame);

    EXPECT_EQ(frame, input);
    EXPECT_TRUE(TestFrames::SamePicture(input, before));
    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->GetFrameInfo(), Conf::FrameInfo(512, 512));
    EXPECT_EQ(Result()->GetPixFmt(), PIX_FMT_BGR24);
}

TEST_F(DeepNeuralPredictorTest, DynamicSizeRunsOnTheFramesOwnSize)
{
    Proc::SettingsEffectDeepNeuralPredictor settings = Predictor(ModelFileId::DeepDenoiser, 512, 512, 3, 3);
    settings.SetHasDynamicSize(true);
    m_predictor->SetSettings(settings);
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(300, 200);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_predictor->Process(frame);

    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->GetFrameInfo(), Conf::FrameInfo(300, 200));
    for (uint32_t y = 0; y < 200; y += 9)
        for (uint32_t x = 0; x < 300; x += 7)
            for (uint32_t c = 0; c < 3; ++c)
                ASSERT_LE(std::abs(int(TestFrames::At(input, x, y, 2 - c)) - int(TestFrames::At(Result(), x, y, c))),
                          1);
}

TEST_F(DeepNeuralPredictorTest, ConverterFollowsTheCurrentChannelCount)
{
    m_predictor->SetSettings(Predictor(ModelFileId::DeepDenoiser, 64, 64, 3, 3));
    m_predictor->SetSettings(Predictor(ModelFileId::DeepLumaUpscaler, 64, 64, 1, 1));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(80, 70);
    m_predictor->Process(frame);

    const auto runs = m_factories.Journal().RunsOf(Proc::SettingsColorspaceConverter::CLASS_ID);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().outputFormat, PIX_FMT_GRAY8);
    ASSERT_TRUE(Result());
    EXPECT_EQ(Result()->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(Result()->GetFrameInfo(), Conf::FrameInfo(64, 64));
}

TEST_F(DeepNeuralPredictorTest, ProcessBeforeSettingsThrowsSettingsRequired)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(32, 32);
    try {
        m_predictor->Process(frame);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Settings required");
    }
    EXPECT_FALSE(Result());
}

TEST_F(DeepNeuralPredictorTest, StatisticNamesThePredictor)
{
    Core::Property statistic = m_predictor->GetStatistic();
    EXPECT_EQ(Core::GetValue<std::string>(statistic[Core::PerformanceTimer::IMPL_NAME]),
              "EFFECT_DEEP_NEURAL_PREDICTOR_NN");
    EXPECT_EQ(Core::GetValue<int64_t>(statistic[Core::STATISTICS_COUNT]), 0);
}

TEST_F(DeepNeuralPredictorTest, ResetForgetsTheSettings)
{
    m_predictor->SetSettings(Predictor(ModelFileId::DeepDenoiser, 64, 64, 3, 3));
    m_predictor->Reset();
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(32, 32);
    EXPECT_THROW(m_predictor->Process(frame), Proc::EffectException);
}

} // namespace

namespace {

struct NormalisationCase
{
    const char* name;
    bool normalizeInput;
    bool normalizeOutput;
    std::function<int(int)> expected; // result byte for an input byte
};

class DeepNeuralPredictorNormalisationTest : public DeepNeuralPredictorTest,
                                             public ::testing::WithParamInterface<NormalisationCase>
{};

// The inverting test model computes 1 - x on values the model file scales to
// 0..1: the flags decide whether that scale applies on the way in and out.
TEST_P(DeepNeuralPredictorNormalisationTest, FlagsDecideWhetherTheModelsScaleApplies)
{
    Proc::SettingsEffectDeepNeuralPredictor settings = Predictor(ModelFileId::DeepDeblurer, 16, 8, 3, 3);
    settings.SetHasDynamicSize(true);
    settings.SetDoNormalizeInput(GetParam().normalizeInput);
    settings.SetDoNormalizeOuput(GetParam().normalizeOutput);
    m_predictor->SetSettings(settings);
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(16, 8);
    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_predictor->Process(frame);

    ASSERT_TRUE(Result());
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            for (uint32_t c = 0; c < 3; ++c) {
                // The result is BGR, the input RGB.
                const int in = TestFrames::At(input, x, y, 2 - c);
                ASSERT_EQ(TestFrames::At(Result(), x, y, c), GetParam().expected(in)) << x << "," << y << "," << c;
            }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DeepNeuralPredictorNormalisationTest,
    ::testing::Values(NormalisationCase{"Both", true, true, [](int in) { return 255 - in; }},
                      NormalisationCase{"OutputOnly", false, true, [](int in) { return in == 0 ? 255 : 0; }},
                      NormalisationCase{"Neither", false, false, [](int in) { return in == 0 ? 1 : 0; }}),
    Testing::RowName());

} // namespace
