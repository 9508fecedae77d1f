#include "Applications/PhotoCore/CoreUtil/PreviewCache.h"

#include "Applications/PhotoCore/tests/CoreUtil/StepFramesUndo.h"
#include "ConfBridge/FrameInfo.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "XylProperty/PerformanceTimer.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::CoreUtil::PreviewCache;
using PhotoCore::Fakes::StepFramesUndo;

namespace {

boost::intrusive_ptr<Proc::IDataVideo> Frame(uint32_t width, uint32_t height, uint8_t shade = 128)
{
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(width, height));
    frame->Fill(Proc::Color(shade, shade, shade));
    return frame;
}

Conf::FrameInfo SizeOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    return Conf::FrameInfo(info.width, info.height);
}

class PreviewCacheTest : public ::testing::Test
{
protected:
    PreviewCacheTest() : undo(new StepFramesUndo()), cache(&factories, &timer, &undoPointer) {}

    void FrameEvent() { static_cast<PhotoCore::IDrawerEventHandler&>(cache).HandleFrame({}); }

    Testing::TestCoreFactories factories;
    Core::PerformanceTimer timer;
    boost::intrusive_ptr<StepFramesUndo> undo;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undoPointer{undo};
    PreviewCache cache;
};

TEST_F(PreviewCacheTest, APreviewIsKeptPerStepAndTargetSize)
{
    undo->frames[0] = Frame(400, 300);

    const auto small = cache.GetFramePreview(Conf::FrameInfo(100, 100), 0);
    const auto large = cache.GetFramePreview(Conf::FrameInfo(200, 200), 0);
    const auto smallAgain = cache.GetFramePreview(Conf::FrameInfo(100, 100), -1);

    EXPECT_EQ(SizeOf(small), Conf::FrameInfo(133, 100));
    EXPECT_EQ(SizeOf(large), Conf::FrameInfo(267, 200)) << "a request for another size gets a preview of its size";
    EXPECT_EQ(SizeOf(smallAgain), Conf::FrameInfo(133, 100));
    EXPECT_EQ(undo->frameRequests[0], 2) << "the third request came from the cache";
    EXPECT_NE(small.get(), smallAgain.get()) << "each request gets its own copy";
}

TEST_F(PreviewCacheTest, OneMoreThanAHundredEntriesEmptiesTheMapForTheNewOne)
{
    undo->count = 102;
    for (uint32_t step = 0; step < 102; ++step)
        undo->frames[step] = Frame(8, 8);
    const Conf::FrameInfo target(4, 4);
    for (int step = 0; step <= 100; ++step)
        cache.GetFramePreview(target, step);

    cache.GetFramePreview(target, 101);
    cache.GetFramePreview(target, 101);
    cache.GetFramePreview(target, 100);

    EXPECT_EQ(undo->frameRequests[101], 1) << "the new index stayed";
    EXPECT_EQ(undo->frameRequests[100], 2) << "the 101 earlier entries went";
}

TEST_F(PreviewCacheTest, AStepWithoutFrameStoresNothingAndIsAskedAgain)
{
    EXPECT_FALSE(cache.GetFramePreview(Conf::FrameInfo(10, 10), 0));
    undo->frames[0] = Frame(20, 20);
    const auto preview = cache.GetFramePreview(Conf::FrameInfo(10, 10), 0);
    ASSERT_TRUE(preview);
    EXPECT_EQ(undo->frameRequests[0], 2);
    EXPECT_FALSE(cache.GetMaskPreview(Conf::FrameInfo(10, 10), 0)) << "no mask";
}

TEST_F(PreviewCacheTest, AFrameEventDropsTheNewestStepWhileItIsCurrentAndLaterOnlyStepsBeyondTheCount)
{
    undo->count = 3;
    undo->current = 2;
    for (uint32_t step = 0; step < 3; ++step)
        undo->frames[step] = Frame(8, 8);
    const Conf::FrameInfo target(4, 4);
    for (int step = 0; step < 3; ++step)
        cache.GetFramePreview(target, step);

    FrameEvent();
    for (int step = 0; step < 3; ++step)
        cache.GetFramePreview(target, step);
    EXPECT_EQ(undo->frameRequests[0], 1);
    EXPECT_EQ(undo->frameRequests[1], 1);
    EXPECT_EQ(undo->frameRequests[2], 2) << "the newest step may have changed";

    undo->current = 1; // undone: step 2 stays as it is
    FrameEvent();
    cache.GetFramePreview(target, 2);
    EXPECT_EQ(undo->frameRequests[2], 2);
}

/// What the resizer is asked for: the side that is relatively longer follows
/// the other, and a short side below 16 pixels is asked for as 16.
struct PreviewSizeRow
{
    const char* name;
    Conf::FrameInfo source;
    Conf::FrameInfo target;
    Conf::FrameInfo preview;
};

class PreviewSize : public ::testing::TestWithParam<PreviewSizeRow>
{};

TEST_P(PreviewSize, CoversTheTarget)
{
    Testing::TestCoreFactories factories;
    Core::PerformanceTimer timer;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> noUndo;
    PreviewCache cache(&factories, &timer, &noUndo);
    const auto preview = cache.MakePreview(Frame(GetParam().source.width, GetParam().source.height), GetParam().target);
    ASSERT_TRUE(preview);
    EXPECT_EQ(SizeOf(preview), GetParam().preview);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PreviewSize,
                         ::testing::Values(
                             // Width 16 asked for, height following: 16 by 640.
                             PreviewSizeRow{"NarrowSourceGetsWidth16", Conf::FrameInfo(10, 400),
                                            Conf::FrameInfo(100, 100), Conf::FrameInfo(16, 640)},
                             PreviewSizeRow{"WideSourceGetsTheTargetHeight", Conf::FrameInfo(400, 100),
                                            Conf::FrameInfo(100, 100), Conf::FrameInfo(400, 100)},
                             PreviewSizeRow{"TallSourceGetsTheTargetWidth", Conf::FrameInfo(300, 600),
                                            Conf::FrameInfo(100, 100), Conf::FrameInfo(100, 200)},
                             PreviewSizeRow{"FlatSourceGetsHeight16", Conf::FrameInfo(800, 8),
                                            Conf::FrameInfo(100, 100), Conf::FrameInfo(1600, 16)}),
                         Testing::RowName());

TEST(PreviewCacheMakePreview, ANullFrameGivesNull)
{
    Testing::TestCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> noUndo;
    PreviewCache cache(&factories, nullptr, &noUndo);
    EXPECT_FALSE(cache.MakePreview(nullptr, Conf::FrameInfo(10, 10)));
}

} // namespace
