#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/NeuralResult.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;

TEST(NeuralResultTest, EachKindAnswersItsOwnGetterOnly)
{
    EXPECT_EQ(2.5, NeuralResult(2.5).GetDouble());
    EXPECT_TRUE(NeuralResult(true).GetBool());
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f}), NeuralResult(std::vector<float>{1.0f, 2.0f}).GetFloatVectorResult());
    EXPECT_EQ((std::vector<uint8_t>{7}), NeuralResult(std::vector<uint8_t>{7}).GetUint8VectorResult());
    const NeuralResult tags(NeuralResult::AutoTaggerResult{{"Dog"}, {0.5f}});
    EXPECT_EQ(std::vector<std::string>{"Dog"}, tags.GetAutoTaggerResult().tags);
    const NeuralResult rects(NeuralResult::Rects{{{1, 2}, {3, 4}}});
    EXPECT_EQ(4, rects.GetRectsResult().at(0).second.y);

    EXPECT_THROW(NeuralResult(2.5).GetBool(), std::bad_variant_access);
    EXPECT_THROW(NeuralResult(true).GetDouble(), std::bad_variant_access);
    EXPECT_THROW(tags.GetRectsResult(), std::bad_variant_access);
    EXPECT_FALSE(NeuralResult(2.5).GetFrameResult());
}

TEST(NeuralResultTest, FrameResultHoldsTheFrameAndFalse)
{
    const boost::intrusive_ptr<IDataVideo> frame = Testing::TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    const uint32_t references = frame->GetRefCount();
    NeuralResult result(frame);
    EXPECT_FALSE(result.GetBool());
    EXPECT_EQ(frame, result.GetFrameResult());

    // A copy shares the frame; a move takes it.
    const NeuralResult copy(result);
    EXPECT_EQ(frame, copy.GetFrameResult());
    EXPECT_EQ(references + 2, frame->GetRefCount());
    const NeuralResult moved(std::move(result));
    EXPECT_EQ(frame, moved.GetFrameResult());
    EXPECT_FALSE(result.GetFrameResult()); // NOLINT(bugprone-use-after-move): the source is left without a frame
    EXPECT_EQ(references + 2, frame->GetRefCount());
}
