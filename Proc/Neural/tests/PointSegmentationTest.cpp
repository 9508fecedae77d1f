#include "ModelCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Proc/Neural/PointSegmentation.h"
#include "Proc/Neural/PointSegmentationScaled.h"
#include "Proc/Settings/Neural/SettingsEffectPointSegmentation.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Proc;
using namespace Orvane::Proc::Neural;
using Orvane::Testing::ModelCoreFactories;
using Orvane::Testing::TestFrames;

namespace {

constexpr size_t kCells = 512 * 512;

// The framework makes no frame without pixels; this one claims to be 0 x 64.
class ZeroWidthFrame final : public IDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    MediaType GetMediaType() const override { return MEDIA_TYPE_VIDEO; }
    int64_t GetTime() const override { return 0; }
    void SetTime(int64_t) override {}
    int64_t GetDuration() const override { return 0; }
    void SetDuration(int64_t) override {}
    PixFmt GetPixFmt() const override { return PIX_FMT_RGB24; }
    Conf::FrameInfo GetFrameInfo() const override { return Conf::FrameInfo(0, 64, 1, 1); }
    uint32_t GetPlanesCount() const override { return 1; }
    Details::PlaneTemplate<0> GetWritablePlane(uint32_t) override { return {}; }
    Details::PlaneTemplate<1> GetReadOnlyPlane(uint32_t) const override { return {}; }
    void GetPlanes(uint8_t* data[3], int32_t pitches[3]) override { Clear(data, pitches); }
    void GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const override { Clear(data, pitches); }
    boost::intrusive_ptr<IDataVideo> Copy(int32_t) const override { return new ZeroWidthFrame; }
    void Crop(uint32_t, uint32_t, uint32_t, uint32_t) override {}
    void SetPlane(uint32_t, const Details::PlaneTemplate<1>&) override {}
    void Fill(const Color&) override {}

private:
    template <typename Byte>
    static void Clear(Byte* data[3], int32_t pitches[3])
    {
        for (int i = 0; i < 3; ++i) {
            data[i] = nullptr;
            pitches[i] = 0;
        }
    }

    RefCountImpl m_refCount;
};

size_t Ones(const std::vector<float>& map)
{
    return static_cast<size_t>(std::count(map.begin(), map.end(), 1.0f));
}

class PointSegmentationTest : public ::testing::Test
{
protected:
    std::vector<Testing::RecordingModel::PointRun> Runs() const
    {
        return m_factories.Model(ModelFileId::PointSegmentation512_11)->PointRuns();
    }

    ModelCoreFactories m_factories;
};

} // namespace

TEST_F(PointSegmentationTest, ClicksAreDrawnAsDiscsOfRadiusFive)
{
    PointSegmentation segmentation(&m_factories);
    EXPECT_EQ(Conf::FrameInfo(512, 512, 1, 1), segmentation.GetFrameInfo());
    const boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 512, 512, Color(10, 20, 30));

    SettingsEffectPointSegmentation inside;
    inside.positivePoints = {{10, 10}};
    segmentation.Process(frame, inside);
    SettingsEffectPointSegmentation corner;
    corner.positivePoints = {{0, 0}};
    corner.negativePoints = {{600, 600}, {-20, 5}};
    segmentation.Process(frame, corner);

    const auto runs = Runs();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(81u, Ones(runs[0].positive));
    EXPECT_EQ(1.0f, runs[0].positive[10 * 512 + 15]);
    EXPECT_EQ(0.0f, runs[0].positive[14 * 512 + 14]);
    EXPECT_EQ(0u, Ones(runs[0].negative));
    EXPECT_EQ(26u, Ones(runs[1].positive));
    EXPECT_EQ(0u, Ones(runs[1].negative));
}

TEST_F(PointSegmentationTest, EachRunRefinesThePreviousOutput)
{
    PointSegmentation segmentation(&m_factories);
    const boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 512, 512, Color(10, 20, 30));
    SettingsEffectPointSegmentation request;
    request.positivePoints = {{10, 10}};
    const boost::intrusive_ptr<IDataVideo> first = segmentation.Process(frame, request);
    ASSERT_EQ(kCells, request.mask.size());
    const std::vector<float> firstOutput = request.mask;

    // The model answers clip(positive - negative + previous / 2): the clicked
    // disc is 1.0, a full byte.
    EXPECT_EQ(PIX_FMT_GRAY8, first->GetPixFmt());
    const std::vector<uint8_t> firstMask = TestFrames::GrayBytes(first);
    EXPECT_EQ(255, firstMask[10 * 512 + 10]);
    EXPECT_EQ(81, std::count(firstMask.begin(), firstMask.end(), 255));
    EXPECT_EQ(kCells - 81, static_cast<size_t>(std::count(firstMask.begin(), firstMask.end(), 0)));

    request.positivePoints = {{300, 300}};
    const boost::intrusive_ptr<IDataVideo> second = segmentation.Process(frame, request);
    const std::vector<uint8_t> secondMask = TestFrames::GrayBytes(second);
    EXPECT_EQ(127, secondMask[10 * 512 + 10]); // trunc(0.5 x 255)
    EXPECT_EQ(255, secondMask[300 * 512 + 300]);

    const auto runs = Runs();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(std::vector<float>(kCells, 0.0f), runs[0].previous);
    EXPECT_EQ(firstOutput, runs[1].previous);
}

TEST_F(PointSegmentationTest, APreviousMaskOfAnotherSizeStartsAfresh)
{
    PointSegmentation segmentation(&m_factories);
    SettingsEffectPointSegmentation request;
    request.mask = std::vector<float>(100, 1.0f);
    segmentation.Process(TestFrames::Make(PIX_FMT_RGB24, 512, 512), request);
    ASSERT_EQ(1u, Runs().size());
    EXPECT_EQ(std::vector<float>(kCells, 0.0f), Runs()[0].previous);
    EXPECT_EQ(kCells, request.mask.size());
}

TEST_F(PointSegmentationTest, TakesOnlyModelSizedRgbFrames)
{
    PointSegmentation segmentation(&m_factories);
    SettingsEffectPointSegmentation request;
    request.mask = {0.5f};
    EXPECT_THROW(segmentation.Process(TestFrames::Make(PIX_FMT_RGB24, 256, 512), request), std::invalid_argument);
    EXPECT_THROW(segmentation.Process(TestFrames::Make(PIX_FMT_BGR24, 512, 512), request), std::invalid_argument);
    EXPECT_EQ(std::vector<float>{0.5f}, request.mask);
}

TEST_F(PointSegmentationTest, ScaledClicksLandOnTheModelsGrid)
{
    PointSegmentationScaled segmentation(&m_factories);
    const boost::intrusive_ptr<IDataVideo> photo = TestFrames::Make(PIX_FMT_BGR24, 1024, 768, Color(200, 100, 50));
    SettingsEffectPointSegmentation request;
    request.positivePoints = {{1023, 767}};
    const boost::intrusive_ptr<IDataVideo> mask = segmentation.Process(photo, request);
    EXPECT_EQ(1024u, mask->GetFrameInfo().width);
    EXPECT_EQ(768u, mask->GetFrameInfo().height);
    EXPECT_EQ(PIX_FMT_GRAY8, mask->GetPixFmt());
    EXPECT_EQ(kCells, request.mask.size());
    EXPECT_EQ(Geometry::Point<int>(1023, 767), request.positivePoints.at(0));

    request.positivePoints = {{1024, 768}};
    request.negativePoints = {{-1, 100}};
    segmentation.Process(photo, request);

    const auto runs = Runs();
    ASSERT_EQ(2u, runs.size());
    // (1023, 767) becomes (511, 511): the quarter disc up and left of it.
    EXPECT_EQ(26u, Ones(runs[0].positive));
    EXPECT_EQ(1.0f, runs[0].positive[511 * 512 + 511]);
    // (1024, 768) becomes (512, 512), just off the grid.
    EXPECT_EQ(15u, Ones(runs[1].positive));
    // A negative coordinate lands far outside.
    EXPECT_EQ(0u, Ones(runs[1].negative));
    // The second click refines the first one's output.
    ASSERT_EQ(kCells, runs[1].previous.size());
    EXPECT_EQ(1.0f, runs[1].previous[511 * 512 + 511]);
}

TEST_F(PointSegmentationTest, ScaledRefusesAFrameWithoutWidth)
{
    PointSegmentationScaled segmentation(&m_factories);
    SettingsEffectPointSegmentation request;
    request.positivePoints = {{1, 1}};
    EXPECT_THROW(segmentation.Process(boost::intrusive_ptr<IDataVideo>(new ZeroWidthFrame), request),
                 std::invalid_argument);
    EXPECT_THROW(segmentation.Process(nullptr, request), std::invalid_argument);
    EXPECT_TRUE(Runs().empty());
}

TEST(SelectionMaskTest, ThresholdSplitsAtTheThresholdItself)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 1);
    TestFrames::SetGrayBytes(mask, {0, 128, 129, 255});
    PointSegmentationScaled::ApplyThresholdForSelection(mask, 128, 0, 255);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, 255}), TestFrames::GrayBytes(mask));
}

struct AdjustRow
{
    const char* name;
    bool removing;
    int radius;
    std::vector<uint8_t> mask;
    std::vector<uint8_t> reference;
    std::vector<uint8_t> expected;
};

class AdjustSelectionMaskTest : public ::testing::TestWithParam<AdjustRow>
{};

// A 3 x 1 mask; the click at (0, 0): pixel 0 lies inside a radius of 2, pixels
// 1 and 2 do not when the radius is 1.
TEST_P(AdjustSelectionMaskTest, ChangesThePixelsInsideTheDiscOnlyAcrossTheThreshold)
{
    const AdjustRow& row = GetParam();
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 3, 1);
    const boost::intrusive_ptr<IDataVideo> reference = TestFrames::Make(PIX_FMT_GRAY8, 3, 1);
    TestFrames::SetGrayBytes(mask, row.mask);
    TestFrames::SetGrayBytes(reference, row.reference);
    PointSegmentationScaled::AdjustSelectionMask(mask, reference, 128, row.removing, 0, 0, row.radius);
    EXPECT_EQ(row.expected, TestFrames::GrayBytes(mask));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustSelectionMaskTest,
    ::testing::Values(AdjustRow{"RadiusZeroCopiesTheReference", false, 0, {1, 2, 3}, {9, 8, 7}, {9, 8, 7}},
                      AdjustRow{"OutsideTakesTheReference", false, 1, {255, 0, 0}, {0, 200, 10}, {255, 200, 10}},
                      AdjustRow{"AddingTakesABrighterReference", false, 1, {0, 0, 0}, {200, 0, 0}, {200, 0, 0}},
                      AdjustRow{"AddingNeverDropsASelectedPixel", false, 1, {255, 0, 0}, {0, 0, 0}, {255, 0, 0}},
                      AdjustRow{"RemovingTakesADarkerReference", true, 1, {255, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                      AdjustRow{"RemovingNeverAddsAPixel", true, 1, {0, 0, 0}, {255, 0, 0}, {0, 0, 0}},
                      AdjustRow{"ThresholdEqualChangesNothing", false, 1, {0, 0, 0}, {128, 0, 0}, {0, 0, 0}}),
    Testing::RowName());

TEST(SelectionMaskTest, FramesOfDifferentSizesOrFormatsAreRefused)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 3, 1);
    EXPECT_THROW(
        PointSegmentationScaled::AdjustSelectionMask(mask, TestFrames::Make(PIX_FMT_GRAY8, 4, 1), 128, false, 0, 0, 1),
        std::invalid_argument);
    EXPECT_THROW(
        PointSegmentationScaled::AdjustSelectionMask(mask, TestFrames::Make(PIX_FMT_RGB24, 3, 1), 128, false, 0, 0, 1),
        std::invalid_argument);
    EXPECT_THROW(PointSegmentationScaled::ApplyThresholdForSelection(TestFrames::Make(PIX_FMT_RGB24, 3, 1), 1, 0, 255),
                 std::invalid_argument);
}
