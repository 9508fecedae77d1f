#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewFrames.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct WorkerCountRow
{
    const char* name;
    unsigned hardwareThreads;
    unsigned workers;
};

class PreviewWorkerCountTest : public testing::TestWithParam<WorkerCountRow>
{};

TEST_P(PreviewWorkerCountTest, IsHalfTheThreadsAndAtLeastOne)
{
    EXPECT_EQ(Glimmora::Details::PreviewWorkerCount(GetParam().hardwareThreads), GetParam().workers);
}

const WorkerCountRow kWorkerCounts[] = {
    {"Unknown", 0, 1}, {"One", 1, 1}, {"Two", 2, 1}, {"Three", 3, 1}, {"Four", 4, 2}, {"Five", 5, 2}, {"Eight", 8, 4},
};
INSTANTIATE_TEST_SUITE_P(Threads, PreviewWorkerCountTest, testing::ValuesIn(kWorkerCounts), Testing::RowName());

struct CacheSizeRow
{
    const char* name;
    Conf::FrameInfo frame;
    Conf::FrameInfo cached;
};

class PreviewCacheFrameSizeTest : public testing::TestWithParam<CacheSizeRow>
{};

TEST_P(PreviewCacheFrameSizeTest, BringsTheShorterSideTo160)
{
    const Conf::FrameInfo size = Glimmora::Details::CacheFrameSize(GetParam().frame);
    EXPECT_EQ(size.width, GetParam().cached.width);
    EXPECT_EQ(size.height, GetParam().cached.height);
    EXPECT_EQ(size.aspectX, GetParam().cached.aspectX);
    EXPECT_EQ(size.aspectY, GetParam().cached.aspectY);
}

const CacheSizeRow kCacheSizes[] = {
    {"Landscape", Conf::FrameInfo(4000, 3000), Conf::FrameInfo(213, 160)},
    {"Portrait", Conf::FrameInfo(3000, 4000), Conf::FrameInfo(160, 213)},
    {"ShortSideAlreadySmall", Conf::FrameInfo(1000, 150), Conf::FrameInfo(1000, 150)},
    {"Square", Conf::FrameInfo(161, 161), Conf::FrameInfo(160, 160)},
    // Wide pixels stay wide, their ratio reduced.
    {"PixelAspectReduced", Conf::FrameInfo(800, 600, 4, 2), Conf::FrameInfo(213, 160, 2, 1)},
    // A panorama whose long side times 160 passes 32 bits.
    {"HugePanorama", Conf::FrameInfo(30000000, 200), Conf::FrameInfo(24000000, 160)},
};
INSTANTIATE_TEST_SUITE_P(Frames, PreviewCacheFrameSizeTest, testing::ValuesIn(kCacheSizes), Testing::RowName());

struct FitRow
{
    const char* name;
    Conf::FrameInfo frame;
    uint32_t width;
    uint32_t height;
    uint32_t shift;
    Glimmora::Details::FitAndCropPlan plan;
};

class PreviewFitAndCropTest : public testing::TestWithParam<FitRow>
{};

TEST_P(PreviewFitAndCropTest, CoversThePreviewAndCropsAboutTheCentreOnTheChromaGrid)
{
    const FitRow& row = GetParam();
    const Glimmora::Details::FitAndCropPlan plan =
        Glimmora::Details::PlanFitAndCrop(row.frame, row.width, row.height, row.shift, row.shift);
    EXPECT_EQ(plan.scaledWidth, row.plan.scaledWidth);
    EXPECT_EQ(plan.scaledHeight, row.plan.scaledHeight);
    EXPECT_EQ(plan.x, row.plan.x);
    EXPECT_EQ(plan.y, row.plan.y);
}

const FitRow kFits[] = {
    {"WideFrameChroma", Conf::FrameInfo(4000, 3000), 100, 100, 1, {133, 100, 16, 0}},
    {"WideFramePacked", Conf::FrameInfo(4000, 3000), 100, 100, 0, {133, 100, 16, 0}},
    {"OddOffsetRoundedDown", Conf::FrameInfo(1002, 100), 100, 100, 1, {1002, 100, 450, 0}},
    {"TallFrameChroma", Conf::FrameInfo(300, 1000), 90, 100, 1, {90, 300, 0, 100}},
    {"TallOddOffset", Conf::FrameInfo(100, 1000), 100, 97, 1, {100, 1000, 0, 450}},
    {"SameShape", Conf::FrameInfo(400, 300), 200, 150, 1, {200, 150, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Frames, PreviewFitAndCropTest, testing::ValuesIn(kFits), Testing::RowName());

} // namespace
