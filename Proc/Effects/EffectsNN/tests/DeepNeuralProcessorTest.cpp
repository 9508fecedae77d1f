#include "Proc/Effects/EffectsNN/DeepNeuralProcessor.h"
#include "Proc/Effects/EffectsNN/tests/NeuralEffectFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include "ConfBridge/ImplNames.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Orvane;
using Proc::Neural::ModelFileId;
using Testing::NeuralEffectFactories;
using Testing::RecordingEffectFactory;
using Testing::TestFrames;

namespace {

struct SizeCase
{
    const char* name;
    int64_t size;
    int64_t limit;
    int64_t processing;
};

class ProcessingSizeTest : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(ProcessingSizeTest, StaysWithinTheLimit)
{
    EXPECT_EQ(Proc::NN::GetProcessingSize(GetParam().size, GetParam().limit), GetParam().processing);
    EXPECT_LE(Proc::NN::GetProcessingSize(GetParam().size, GetParam().limit), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProcessingSizeTest,
    ::testing::Values(SizeCase{"Small", 40, 3072, 64}, SizeCase{"JustBelow64", 63, 3072, 64},
                      SizeCase{"Exactly64", 64, 3072, 96}, SizeCase{"Hundred", 100, 3072, 96},
                      SizeCase{"Ninety6", 96, 3072, 96}, SizeCase{"OneTwentyEight", 128, 3072, 160},
                      SizeCase{"AtTheLimit", 3072, 3072, 3040}, SizeCase{"JustBelowTheLimit", 3050, 3072, 3040},
                      SizeCase{"AboveTheLimit", 5000, 3072, 3072}, SizeCase{"SmallUnderASmallLimit", 40, 32, 32}),
    Testing::RowName());

Proc::SettingsEffectDeepNeuralProcessor Processor(ModelFileId model, int channels = 3, int limit = 3072)
{
    Proc::SettingsEffectDeepNeuralProcessor settings(channels, limit, limit);
    settings.SetModelId(model);
    return settings;
}

class DeepNeuralProcessorTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<Proc::IDataVideo> Frame(uint32_t width, uint32_t height)
    {
        return TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height, &TestFrames::Pattern);
    }

    /// The sizes the inner predictor's resizer brought frames to.
    std::vector<Conf::FrameInfo> ModelInputs() const
    {
        std::vector<Conf::FrameInfo> sizes;
        for (const auto& run : m_factories.Journal().RunsOf(Proc::SettingsEffectDeepNeuralPredictor::CLASS_ID))
            sizes.push_back(run.input);
        return sizes;
    }

    NeuralEffectFactories m_factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_processor = m_factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDeepNeuralProcessor::CLASS_ID, Proc::ImplNames::DEFAULT);
};

enum Adaptation
{
    None,
    Pad,
    Resize
};

struct FrameCase
{
    const char* name;
    uint32_t width;
    uint32_t height;
    int limit;
    Adaptation adaptation;
    Conf::FrameInfo modelInput;
};

class ProcessorSizeTest : public DeepNeuralProcessorTest, public ::testing::WithParamInterface<FrameCase>
{};

TEST_P(ProcessorSizeTest, OutputHasTheInputsSize)
{
    const FrameCase& row = GetParam();
    m_processor->SetSettings(Processor(ModelFileId::DeepDenoiser, 3, row.limit));
    const boost::intrusive_ptr<Proc::IDataVideo> input = Frame(row.width, row.height);
    const boost::intrusive_ptr<Proc::IDataVideo> before = input->Copy(Proc::IDataVideo::COPY_MODE_DEEP);

    boost::intrusive_ptr<Proc::IDataVideo> frame = input;
    m_processor->Process(frame);

    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(row.width, row.height));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_TRUE(TestFrames::SamePicture(input, before)) << "the input frame was changed";
    const RecordingEffectFactory::Journal& journal = m_factories.Journal();
    EXPECT_EQ(journal.CreatedCount(Proc::SettingsEffectPad::CLASS_ID), row.adaptation == Pad ? 1u : 0u);
    // The inner predictor's resizer, and the back resizer when resizing.
    EXPECT_EQ(journal.CreatedCount(Proc::SettingsResizer::CLASS_ID), row.adaptation == Resize ? 2u : 1u);
    const auto resizes = journal.RunsOf(Proc::SettingsResizer::CLASS_ID);
    ASSERT_FALSE(resizes.empty());
    EXPECT_EQ(resizes.front().output, row.modelInput) << "the model's input size";
    if (row.adaptation == Pad) {
        const auto pads = journal.RunsOf(Proc::SettingsEffectPad::CLASS_ID);
        ASSERT_EQ(pads.size(), 1u);
        EXPECT_EQ(pads[0].output, row.modelInput);
    }
    if (row.adaptation != Resize) {
        // An identity model: what comes back is the picture itself.
        for (uint32_t y = 0; y < row.height; ++y)
            for (uint32_t x = 0; x < row.width; ++x)
                for (uint32_t c = 0; c < 3; ++c)
                    ASSERT_LE(std::abs(int(TestFrames::At(input, x, y, 2 - c)) - int(TestFrames::At(frame, x, y, c))),
                              1)
                        << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProcessorSizeTest,
    ::testing::Values(FrameCase{"PadsToTheModelSize", 128, 130, 3072, Pad, Conf::FrameInfo(160, 160)},
                      FrameCase{"RunsUnadapted", 96, 96, 3072, None, Conf::FrameInfo(96, 96)},
                      FrameCase{"ShrinkingWidthResizes", 100, 50, 3072, Resize, Conf::FrameInfo(96, 64)},
                      FrameCase{"SmallFramePads", 40, 40, 3072, Pad, Conf::FrameInfo(64, 64)},
                      FrameCase{"AboveTheLimitsResizes", 300, 90, 200, Resize, Conf::FrameInfo(200, 96)},
                      FrameCase{"AtTheLimitsStaysWithin", 200, 150, 200, Resize, Conf::FrameInfo(160, 160)}),
    Testing::RowName());

TEST_F(DeepNeuralProcessorTest, SecondFrameOfTheSameSizeReusesTheAdaptation)
{
    m_processor->SetSettings(Processor(ModelFileId::DeepDenoiser));
    for (int i = 0; i < 2; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(128, 130);
        m_processor->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(128, 130));
    }
    EXPECT_EQ(m_factories.Journal().CreatedCount(Proc::SettingsEffectPad::CLASS_ID), 1u);
    EXPECT_EQ(m_factories.Journal().RunsOf(Proc::SettingsEffectPad::CLASS_ID).size(), 2u);
}

TEST_F(DeepNeuralProcessorTest, LimitChangeIsTaken)
{
    m_processor->SetSettings(Processor(ModelFileId::DeepDenoiser, 3, 3072));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(128, 130);
    m_processor->Process(frame);
    m_processor->SetSettings(Processor(ModelFileId::DeepDenoiser, 3, 128));
    frame = Frame(128, 130);
    m_processor->Process(frame);

    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(128, 130));
    const auto resizes = m_factories.Journal().RunsOf(Proc::SettingsResizer::CLASS_ID);
    ASSERT_GE(resizes.size(), 2u);
    EXPECT_EQ(resizes[0].output, Conf::FrameInfo(160, 160));
    // The predictor's resizer on the second frame: 128 x 130 within the limit 128.
    EXPECT_EQ(resizes[1].output, Conf::FrameInfo(96, 128));
}

TEST_F(DeepNeuralProcessorTest, ChannelChangeIsTakenByTheConverterAndTheModel)
{
    m_processor->SetSettings(Processor(ModelFileId::DeepLumaUpscaler, 3));
    m_processor->SetSettings(Processor(ModelFileId::DeepLumaUpscaler, 1));
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(96, 96);
    m_processor->Process(frame);

    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(96, 96));
    const auto conversions = m_factories.Journal().RunsOf(Proc::SettingsColorspaceConverter::CLASS_ID);
    ASSERT_FALSE(conversions.empty());
    EXPECT_EQ(conversions.front().outputFormat, PIX_FMT_GRAY8);
}

TEST_F(DeepNeuralProcessorTest, NonPositiveLimitsAreRefused)
{
    EXPECT_THROW(m_processor->SetSettings(Processor(ModelFileId::DeepDenoiser, 3, 0)), Proc::EffectException);
    const auto& kept = dynamic_cast<const Proc::SettingsEffectDeepNeuralProcessor&>(m_processor->GetSettingsBase());
    EXPECT_EQ(kept.GetWidthLimit(), 3072);
}

TEST_F(DeepNeuralProcessorTest, DynamicSizeRunsOnTheFrameAsItIs)
{
    Proc::SettingsEffectDeepNeuralProcessor settings = Processor(ModelFileId::DeepDenoiser);
    settings.SetHasDynamicSize(true);
    m_processor->SetSettings(settings);
    boost::intrusive_ptr<Proc::IDataVideo> frame = Frame(130, 70);
    m_processor->Process(frame);

    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(130, 70));
    EXPECT_TRUE(m_factories.Journal().RunsOf(Proc::SettingsResizer::CLASS_ID).empty());
    EXPECT_EQ(m_factories.Journal().CreatedCount(Proc::SettingsEffectPad::CLASS_ID), 0u);
}

} // namespace
