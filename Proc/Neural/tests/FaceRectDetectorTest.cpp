#include "ModelCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;
using Orvane::Testing::ModelCoreFactories;
using Orvane::Testing::RecordingModel;
using Orvane::Testing::TestFrames;

namespace {

using Size = std::pair<int32_t, int32_t>;

class FaceRectDetectorTest : public ::testing::Test
{
protected:
    explicit FaceRectDetectorTest(const std::string& scenario = "tasks")
        : m_factories(scenario), m_detector(CreateNeural(NeuralType::FaceRectDetector, ImplName::Default, &m_factories))
    {
    }

    NeuralResult::Rects Detect(boost::intrusive_ptr<IDataVideo> frame)
    {
        const std::shared_ptr<NeuralResult> result = m_detector->Process(frame);
        EXPECT_TRUE(result);
        return result ? result->GetRectsResult() : NeuralResult::Rects();
    }

    std::vector<Size> ProposalSizes() const
    {
        std::vector<Size> sizes;
        for (const RecordingModel::Input& input : m_factories.Model(ModelFileId::FaceDetectionPNet)->Inputs())
            sizes.emplace_back(input.width, input.height);
        return sizes;
    }

    // A black RGB24 frame with a white square.
    static boost::intrusive_ptr<IDataVideo> Square(uint32_t width, uint32_t height, int64_t x, int64_t y, int64_t side)
    {
        boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, width, height, Color::Black());
        TestFrames::PaintRect(frame, x, y, side, side, Color::White());
        return frame;
    }

    static void ExpectAround(const NeuralResult::Rects& rects, int x, int y, int side, int slack)
    {
        ASSERT_FALSE(rects.empty());
        for (const NeuralResult::Rect& rect : rects) {
            EXPECT_GE(rect.first.x, x - slack);
            EXPECT_GE(rect.first.y, y - slack);
            EXPECT_LE(rect.second.x, x + side + slack);
            EXPECT_LE(rect.second.y, y + side + slack);
            EXPECT_GT(rect.second.x - rect.first.x, 0);
            EXPECT_GT(rect.second.y - rect.first.y, 0);
        }
    }

    ModelCoreFactories m_factories;
    std::shared_ptr<NeuralBase> m_detector;
};

class FaceAtLeftEdgeTest : public FaceRectDetectorTest
{
protected:
    FaceAtLeftEdgeTest() : FaceRectDetectorTest("face-left") {}
};

class FaceAtRightEdgeTest : public FaceRectDetectorTest
{
protected:
    FaceAtRightEdgeTest() : FaceRectDetectorTest("face-right") {}
};

// Inputs of a net whose first pixel of the middle row is black and whose
// last one is white (or the other way round).
size_t PaddedInputs(const std::vector<RecordingModel::Input>& inputs, int32_t side, bool blackOnLeft)
{
    size_t count = 0;
    for (const RecordingModel::Input& input : inputs) {
        EXPECT_EQ(side, input.width);
        EXPECT_EQ(side, input.height);
        const size_t row = size_t(side / 2) * size_t(side) * 3;
        const uint8_t first = input.pixels[row];
        const uint8_t last = input.pixels[row + size_t(side - 1) * 3];
        if (blackOnLeft ? (first == 0 && last == 255) : (first == 255 && last == 0))
            ++count;
    }
    return count;
}

} // namespace

TEST_F(FaceRectDetectorTest, PyramidOfA640x480FrameRunsElevenLevels)
{
    const NeuralResult::Rects rects = Detect(Square(640, 480, 200, 150, 100));
    EXPECT_EQ((std::vector<Size>{{640, 480},
                                 {454, 340},
                                 {322, 241},
                                 {228, 171},
                                 {162, 121},
                                 {115, 86},
                                 {81, 61},
                                 {58, 43},
                                 {41, 31},
                                 {29, 22},
                                 {21, 15}}),
              ProposalSizes());
    ExpectAround(rects, 200, 150, 100, 10);
}

TEST_F(FaceRectDetectorTest, LargeFrameIsReducedAndItsBoxesScaledBack)
{
    // The square is (200, 160) to (300, 260) on the 640 x 480 working frame.
    const NeuralResult::Rects rects = Detect(Square(4000, 3000, 1250, 1000, 625));
    const std::vector<Size> sizes = ProposalSizes();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(Size(640, 480), sizes.front());
    ExpectAround(rects, 1250, 1000, 625, 63);

    // The smallest window of the working frame, 12 pixels, is 75 here
    // (less a pixel or two of truncation).
    for (const NeuralResult::Rect& rect : rects)
        EXPECT_GE(rect.second.x - rect.first.x, 70);
}

TEST_F(FaceRectDetectorTest, WideFrameJustOverTheLimitIsReducedToIt)
{
    Detect(Square(641, 100, 10, 10, 60));
    ASSERT_FALSE(ProposalSizes().empty());
    EXPECT_EQ(Size(640, 100), ProposalSizes().front());
}

TEST_F(FaceRectDetectorTest, TinyFramesRunAtMostOneLevel)
{
    EXPECT_TRUE(Detect(Square(12, 100, 0, 0, 12)).empty());
    EXPECT_TRUE(ProposalSizes().empty());
    Detect(Square(13, 13, 0, 0, 13));
    EXPECT_EQ(std::vector<Size>{Size(13, 13)}, ProposalSizes());
}

TEST_F(FaceRectDetectorTest, FrameWithoutFacesGivesAnEmptyRectangleList)
{
    EXPECT_TRUE(Detect(TestFrames::Make(PIX_FMT_RGB24, 320, 240, Color::Black())).empty());
}

TEST_F(FaceRectDetectorTest, CallersFrameStaysAsItWas)
{
    boost::intrusive_ptr<IDataVideo> frame = Square(800, 600, 100, 100, 200);
    const IDataVideo* before = frame.get();
    m_detector->Process(frame);
    EXPECT_EQ(before, frame.get());
    EXPECT_EQ(800u, frame->GetFrameInfo().width);
}

TEST_F(FaceAtLeftEdgeTest, CutOutsOverTheLeftEdgeArePaddedBlackOnTheLeft)
{
    const NeuralResult::Rects rects = Detect(Square(640, 480, 0, 200, 80));
    EXPECT_GT(PaddedInputs(m_factories.Model(ModelFileId::FaceDetectionRNet)->Inputs(), 24, true), 0u);
    EXPECT_GT(PaddedInputs(m_factories.Model(ModelFileId::FaceDetectionONet)->Inputs(), 48, true), 0u);
    ASSERT_FALSE(rects.empty());
    for (const NeuralResult::Rect& rect : rects) {
        EXPECT_GE(rect.first.x, 0);
        EXPECT_GE(rect.first.y, 0);
    }
}

TEST_F(FaceAtRightEdgeTest, CutOutsOverTheRightEdgeArePaddedBlackOnTheRight)
{
    const NeuralResult::Rects rects = Detect(Square(640, 480, 560, 200, 80));
    EXPECT_GT(PaddedInputs(m_factories.Model(ModelFileId::FaceDetectionRNet)->Inputs(), 24, false), 0u);
    for (const NeuralResult::Rect& rect : rects)
        EXPECT_LE(rect.second.x, 640);
}
