#include "ModelCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include "GlimmoraDeepNeuralModel/ModelPreset.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;
using Orvane::Testing::ModelCoreFactories;
using Orvane::Testing::TestFrames;

namespace {

// A task over the one-channel test network that answers at the step the test
// chooses and counts which steps it reached.
class ProbeTask final : public NeuralBase
{
public:
    enum Answer
    {
        AnswerAll,
        AnswerWithFrameInfo,
        AnswerSingle,
        AnswerNothing,
    };

    ProbeTask(const ModelCoreFactories& factories, Answer answer)
        : NeuralBase(NeuralBaseInitializer{ImplName::Default, &factories}, ModelFileId::DeepLumaUpscaler),
          m_answer(answer)
    {
        SetPreset(GetPreset(ModelPreset::GrayToGray));
        SetInputResizer(8, 6);
    }

    std::shared_ptr<NeuralResult> ProcessAll(const std::vector<SpanFloatConst>& outputs) const override
    {
        ++allCalls;
        return m_answer == AnswerAll ? CopySpanData(outputs.front()) : nullptr;
    }

    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output,
                                                const Conf::FrameInfo& frameInfo) const override
    {
        ++frameInfoCalls;
        seenFrameInfo = frameInfo;
        return m_answer == AnswerWithFrameInfo ? std::make_shared<NeuralResult>(2.0) : nullptr;
    }

    std::shared_ptr<NeuralResult> ProcessSingle(const SpanFloatConst& output) const override
    {
        ++singleCalls;
        if (m_answer == AnswerNothing)
            return nullptr;
        return NeuralBase::ProcessSingle(output);
    }

    std::shared_ptr<NeuralResult> Copy(const SpanFloatConst& output) const { return CopySpanData(output); }

    mutable int allCalls = 0;
    mutable int frameInfoCalls = 0;
    mutable int singleCalls = 0;
    mutable Conf::FrameInfo seenFrameInfo;

private:
    Answer m_answer;
};

} // namespace

TEST(NeuralBaseTest, OneChannelPresetFeedsGreyPixelsAtTheResizersSize)
{
    const ModelCoreFactories factories;
    ProbeTask task(factories, ProbeTask::AnswerAll);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 40, 30, Color::White());
    const std::vector<float> values = task.Process(frame)->GetFloatVectorResult();
    EXPECT_EQ(8u * 6u, values.size());
    EXPECT_NEAR(1.0f, values.front(), 1e-5);

    const auto inputs = factories.Model(ModelFileId::DeepLumaUpscaler)->Inputs();
    ASSERT_EQ(1u, inputs.size());
    EXPECT_EQ(1, inputs[0].channels);
    EXPECT_EQ(8, inputs[0].width);
    EXPECT_EQ(6, inputs[0].height);
    // A result from all outputs ends the pipeline.
    EXPECT_EQ(1, task.allCalls);
    EXPECT_EQ(0, task.frameInfoCalls);
    EXPECT_EQ(0, task.singleCalls);
}

TEST(NeuralBaseTest, OutputsGoToTheTaskInTurnWithTheFrameAsGiven)
{
    const ModelCoreFactories factories;
    ProbeTask task(factories, ProbeTask::AnswerWithFrameInfo);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 400, 300);
    EXPECT_EQ(2.0, task.Process(frame)->GetDouble());
    EXPECT_EQ(Conf::FrameInfo(400, 300, 1, 1), task.seenFrameInfo);
    EXPECT_EQ(1, task.allCalls);
    EXPECT_EQ(1, task.frameInfoCalls);
    EXPECT_EQ(0, task.singleCalls);
}

TEST(NeuralBaseTest, WithoutAnAnswerTheBaseSaysNotImplemented)
{
    const ModelCoreFactories factories;
    ProbeTask task(factories, ProbeTask::AnswerSingle);
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 16, 16);
    try {
        task.Process(frame);
        FAIL() << "answered";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ("Not implemented!", e.what());
    }
    EXPECT_EQ(1, task.singleCalls);

    ProbeTask silent(factories, ProbeTask::AnswerNothing);
    EXPECT_FALSE(silent.Process(frame));
}

TEST(NeuralBaseTest, CopySpanDataCopiesEveryValueInOrder)
{
    const ModelCoreFactories factories;
    const ProbeTask task(factories, ProbeTask::AnswerAll);
    const std::vector<float> values = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(values, task.Copy(SpanFloatConst(SpanShape(), 6, values.data()))->GetFloatVectorResult());
    EXPECT_TRUE(task.Copy(SpanFloatConst())->GetFloatVectorResult().empty());
}
