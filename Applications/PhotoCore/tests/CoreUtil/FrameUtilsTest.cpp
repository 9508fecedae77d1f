// Fitting backgrounds to a size limit, frames of one colour, contours and
// lassos drawn into masks, the lasso fill, and outlines found in a mask and
// drawn back.
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"

#include "Applications/PhotoCore/Core/PhotoCoreShapeInfoBadCast.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Proc::IDataVideo;
using Testing::TestFrames;
typedef TestFrames::Rows Bytes;
typedef Proc::Geometry::Point<int> PixelPoint;

namespace {

const Proc::CropInfo EMPTY_BOX(UINT32_MAX, 0, UINT32_MAX, 0);

BackgroundSettings::SizeLimit Limit(unsigned int width, unsigned int height, bool enabled = true)
{
    BackgroundSettings::SizeLimit limit;
    limit.enabled = enabled;
    limit.width = width;
    limit.height = height;
    return limit;
}

struct ResizeRow
{
    const char* name;
    Conf::FrameInfo frame;
    BackgroundSettings::SizeLimit limit;
    Conf::FrameInfo expected;
    bool resized;
    /// Whether the resizer ran (and was timed).
    bool ran;
};

class ResizeFrameToSizeLimitTest : public ::testing::TestWithParam<ResizeRow>
{};

TEST_P(ResizeFrameToSizeLimitTest, CoversTheLimitsBox)
{
    const ResizeRow& row = GetParam();
    const boost::intrusive_ptr<IDataVideo> input =
        TestFrames::Make(PIX_FMT_GRAY8, row.frame.width, row.frame.height, Proc::Color::White());
    boost::intrusive_ptr<IDataVideo> frame = input;
    Core::PerformanceTimer timer;
    CoreUtil::ResizeFrameToSizeLimit(&Testing::ModuleFactories(), frame, row.limit, &timer);
    EXPECT_EQ(frame->GetFrameInfo(), row.expected);
    EXPECT_EQ(frame != input, row.resized);
    EXPECT_EQ(timer.GetCount(Proc::SettingsResizer::CLASS_ID), row.ran ? 1u : 0u);
    EXPECT_EQ(TestFrames::At(frame, row.expected.width - 1, row.expected.height - 1, 0), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ResizeFrameToSizeLimitTest,
    ::testing::Values(
        ResizeRow{"WideFrameShrinksToTheWidth", {4000, 3000}, Limit(1920, 1080), {1920, 1440}, true, true},
        ResizeRow{"TallFrameGrowsToTheWidth", {1000, 2000}, Limit(1920, 1080), {1920, 3840}, true, true},
        ResizeRow{"SquareFrameGrowsToTheWidth", {500, 500}, Limit(1920, 1080), {1920, 1920}, true, true},
        ResizeRow{"WiderThanTheBoxFitsTheHeight", {3000, 1000}, Limit(1920, 1080), {3240, 1080}, true, true},
        ResizeRow{
            "OneSideEqualOtherRatioGoesThroughTheResizer", {1000, 800}, Limit(1000, 500), {1000, 800}, false, true},
        ResizeRow{"TheBoxsOwnSizeStays", {1920, 1080}, Limit(1920, 1080), {1920, 1080}, false, false},
        ResizeRow{"ADisabledLimitLeavesTheFrame", {400, 300}, Limit(1920, 1080, false), {400, 300}, false, false}),
    Testing::RowName());

/// A frame without pixels, which the framework cannot make: only its size is
/// read.
class EmptyFrame : public IDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit EmptyFrame(const Conf::FrameInfo& info) : m_info(info) {}
    MediaType GetMediaType() const override { return MEDIA_TYPE_VIDEO; }
    int64_t GetTime() const override { return 0; }
    void SetTime(int64_t) override {}
    int64_t GetDuration() const override { return 0; }
    void SetDuration(int64_t) override {}
    PixFmt GetPixFmt() const override { return PIX_FMT_GRAY8; }
    Conf::FrameInfo GetFrameInfo() const override { return m_info; }
    uint32_t GetPlanesCount() const override { return 1; }
    Proc::Details::PlaneTemplate<0> GetWritablePlane(uint32_t) override { return {}; }
    Proc::Details::PlaneTemplate<1> GetReadOnlyPlane(uint32_t) const override { return {}; }
    void GetPlanes(uint8_t* [3], int32_t[3]) override {}
    void GetPlanes(const uint8_t* [3], int32_t[3]) const override {}
    boost::intrusive_ptr<IDataVideo> Copy(int32_t) const override { throw std::logic_error("not copied"); }
    void Crop(uint32_t, uint32_t, uint32_t, uint32_t) override { throw std::logic_error("not cropped"); }
    void SetPlane(uint32_t, const Proc::Details::PlaneTemplate<1>&) override {}
    void Fill(const Proc::Color&) override {}

private:
    RefCountImpl m_refCount;
    Conf::FrameInfo m_info;
};

TEST(ResizeFrameToSizeLimitTest, AnEmptyFramePassesUnchanged)
{
    for (const Conf::FrameInfo& info : {Conf::FrameInfo(0, 1080), Conf::FrameInfo(1920, 0), Conf::FrameInfo(0, 0)}) {
        const boost::intrusive_ptr<IDataVideo> input(new EmptyFrame(info));
        boost::intrusive_ptr<IDataVideo> frame = input;
        EXPECT_NO_THROW(
            CoreUtil::ResizeFrameToSizeLimit(&Testing::ModuleFactories(), frame, Limit(1920, 1080), nullptr));
        EXPECT_EQ(frame, input);
    }
}

TEST(CreateColorFrameTest, MakesAFrameOfOneColour)
{
    const boost::intrusive_ptr<IDataVideo> frame = CoreUtil::CreateColorFrame(
        &Testing::ModuleFactories(), Proc::Color(10, 20, 30), PIX_FMT_RGB24, Conf::FrameInfo(3, 2, 4, 3));
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(3, 2, 4, 3));
    EXPECT_EQ(TestFrames::PixelsOf(frame), TestFrames::Pixels(6, {10, 20, 30}));
}

// An outline 1..5 square (outer, drawn clockwise on screen) and a hole 2..4
// inside it (the other way round).
const std::vector<PixelPoint> OUTER{{1, 1}, {1, 5}, {5, 5}, {5, 1}};
const std::vector<PixelPoint> HOLE{{3, 2}, {4, 3}, {3, 4}, {2, 3}};

const Bytes FRAMED_HOLE{{0, 0, 0, 0, 0, 0, 0},     {0, 255, 255, 255, 255, 255, 0}, {0, 255, 255, 0, 255, 255, 0},
                        {0, 255, 0, 0, 0, 255, 0}, {0, 255, 255, 0, 255, 255, 0},   {0, 255, 255, 255, 255, 255, 0},
                        {0, 0, 0, 0, 0, 0, 0}};

TEST(PaintContoursTest, DrawsOutlinesFirstAndHolesOverThem)
{
    // The hole comes first in the list: painted in list order, the outline
    // would cover it.
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 7, 7);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), {HOLE, OUTER}, mask, false);
    EXPECT_EQ(TestFrames::RowsOf(mask), FRAMED_HOLE);
}

TEST(PaintContoursTest, OneColourPaintsEveryContour)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 7, 7);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), {HOLE, OUTER}, mask, Proc::Color(100, 100, 100), false);
    const Bytes rows = TestFrames::RowsOf(mask);
    EXPECT_EQ(rows[3][3], 100);
    EXPECT_EQ(rows[1][1], 100);
    EXPECT_EQ(rows[0][0], 0);
}

TEST(PaintContoursTest, ColoursOfAListRepeatAndAnEmptyListIsTheDefault)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 7, 7);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), {HOLE, OUTER}, mask, std::vector<Proc::Color>{}, false);
    EXPECT_EQ(TestFrames::RowsOf(mask), FRAMED_HOLE);
}

TEST(PaintContoursTest, AnOutlineOfAVeryLargeMaskStaysAnOutline)
{
    // Twice its area, 7.2e9, does not fit in 32 bits: summed there it would
    // come out negative and the outline would be drawn as a hole.
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 5, 5);
    CoreUtil::PaintContours(&Testing::ModuleFactories(),
                            {{{-30000, -30000}, {-30000, 30000}, {30000, 30000}, {30000, -30000}}}, mask, false);
    EXPECT_EQ(TestFrames::RowsOf(mask), Bytes(5, std::vector<uint8_t>(5, 255)));
}

TEST(PaintContoursTest, SmoothEdgesAreAntialiased)
{
    const std::vector<PixelPoint> triangle{{1, 1}, {3, 12}, {14, 4}};
    const auto greys = [](const boost::intrusive_ptr<IDataVideo>& frame) {
        size_t count = 0;
        for (uint8_t byte : TestFrames::GrayBytes(frame))
            count += byte != 0 && byte != 255;
        return count;
    };
    boost::intrusive_ptr<IDataVideo> hard = TestFrames::Make(PIX_FMT_GRAY8, 16, 16);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), {triangle}, hard, false);
    EXPECT_EQ(TestFrames::At(hard, 5, 5, 0), 255);
    EXPECT_EQ(greys(hard), 0u);
    boost::intrusive_ptr<IDataVideo> smooth = TestFrames::Make(PIX_FMT_GRAY8, 16, 16);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), {triangle}, smooth, true);
    EXPECT_GT(greys(smooth), 0u);
}

TEST(PaintContoursTest, FoundOutlinesDrawBackTheMask)
{
    // Every outline point kept: two regions come back pixel for pixel.
    const Bytes regions{{0, 0, 0, 0, 0, 0, 0, 0},           {0, 0, 255, 255, 0, 0, 0, 0},
                        {0, 255, 255, 255, 255, 0, 255, 0}, {0, 255, 255, 255, 0, 0, 255, 0},
                        {0, 0, 255, 0, 0, 0, 255, 255},     {0, 0, 0, 0, 0, 0, 0, 0}};
    const boost::intrusive_ptr<IDataVideo> original = TestFrames::FromRows(PIX_FMT_GRAY8, 8, regions);
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> finder =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFindContours::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    finder->SetSettings(Proc::SettingsEffectFindContours({255}, Proc::SettingsEffectFindContours::ApproxNone));
    boost::intrusive_ptr<IDataVideo> searched = original;
    finder->Process(searched);
    const auto& contours =
        dynamic_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase()).GetContours();
    ASSERT_EQ(contours.size(), 2u);

    boost::intrusive_ptr<IDataVideo> drawn = TestFrames::Make(PIX_FMT_GRAY8, 8, 6);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), contours, drawn, false);
    EXPECT_EQ(TestFrames::RowsOf(drawn), regions);
}

ShapeInfo Lasso(const std::vector<std::pair<bool, std::vector<PixelPoint>>>& parts)
{
    LassoInfo lasso(IToolsId::NONE);
    for (const auto& [minus, points] : parts) {
        LassoInfoDetails::Lasso part;
        part.LassoIsMinus = minus;
        for (const PixelPoint& point : points)
            part.Points.emplace_back(point.x, point.y);
        lasso.renderingSettings.LassoItems.push_back(part);
    }
    return ShapeInfo(lasso);
}

TEST(PaintLassoTest, PlusPartsAreWhiteOnBlackInTheirBox)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 8, 6, Proc::Color(50, 50, 50));
    Proc::CropInfo crop;
    CoreUtil::PaintLasso(&Testing::ModuleFactories(),
                         Lasso({{false, {{1, 1}, {3, 1}, {3, 2}, {1, 2}}}, {false, {}}, {false, {{6, 4}}}}), mask, crop,
                         false);
    EXPECT_EQ(crop, Proc::CropInfo(1, 7, 1, 5));
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{{0, 0, 0, 0, 0, 0, 0, 0},
                                               {0, 255, 255, 255, 0, 0, 0, 0},
                                               {0, 255, 255, 255, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 255, 0},
                                               {0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST(PaintLassoTest, AFirstMinusPartStartsFromEverything)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 5, 4);
    Proc::CropInfo crop;
    CoreUtil::PaintLasso(&Testing::ModuleFactories(), Lasso({{true, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}}), mask, crop,
                         false);
    EXPECT_EQ(crop, Proc::CropInfo(0, 5, 0, 4));
    EXPECT_EQ(
        TestFrames::RowsOf(mask),
        (Bytes{{255, 255, 255, 255, 255}, {255, 0, 0, 255, 255}, {255, 0, 0, 255, 255}, {255, 255, 255, 255, 255}}));
}

TEST(PaintLassoTest, AShapeThatIsNoLassoIsRefused)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 5, 4);
    Proc::CropInfo crop;
    EXPECT_THROW(
        CoreUtil::PaintLasso(&Testing::ModuleFactories(), ShapeInfo(RectangleInfo(IToolsId::NONE)), mask, crop, false),
        PhotoCoreShapeInfoBadCast);
}

TEST(FillContourAreaTest, FillsTheEnclosedAreaAndTheOutline)
{
    // Shifted by one: the square covers mask pixels 1..4.
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 7, 6);
    const Proc::CropInfo changed =
        CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, {{2, 2}, {5, 2}, {5, 5}, {2, 5}}, 90, nullptr);
    EXPECT_EQ(changed, Proc::CropInfo(1, 5, 1, 5));
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{{0, 0, 0, 0, 0, 0, 0},
                                               {0, 90, 90, 90, 90, 0, 0},
                                               {0, 90, 90, 90, 90, 0, 0},
                                               {0, 90, 90, 90, 90, 0, 0},
                                               {0, 90, 90, 90, 90, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 0}}));
}

TEST(FillContourAreaTest, AHigherByteKeepsItsValue)
{
    const boost::intrusive_ptr<IDataVideo> mask =
        TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{200, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    const Proc::CropInfo changed =
        CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 128, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{{200, 128, 0}, {128, 128, 0}, {0, 0, 0}}));
    // The byte of 200 is no change: the box holds only the three raised bytes.
    EXPECT_EQ(changed, Proc::CropInfo(0, 2, 0, 2));
}

TEST(FillContourAreaTest, ALassoOutsideTheImageChangesNothing)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
    EXPECT_EQ(CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, {{-10, -10}, {0, -10}, {0, 20}, {-10, 20}},
                                        255, nullptr),
              EMPTY_BOX);
    EXPECT_EQ(CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, {}, 255, nullptr), EMPTY_BOX);
    EXPECT_EQ(TestFrames::RowsOf(mask), Bytes(4, std::vector<uint8_t>(4, 0)));
}

TEST(FillContourAreaTest, ALassoAcrossTheImageClearsEveryOuterPiece)
{
    // The band runs past both side edges: its clamped ends cut the outer area
    // into a part above and a part below, each cleared by a fill of its own.
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 6, 6);
    const Proc::CropInfo changed = CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask,
                                                             {{-5, 3}, {20, 3}, {20, 4}, {-5, 4}}, 255, nullptr);
    EXPECT_EQ(changed, Proc::CropInfo(0, 6, 2, 4));
    const std::vector<uint8_t> none(6, 0);
    const std::vector<uint8_t> all(6, 255);
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{none, none, all, all, none, none}));
}

TEST(FillContourAreaTest, ALassoFarOffThePictureCostsNoMoreThanOneBesideIt)
{
    // Corners a billion pixels away: every row from the third down lies
    // inside, and the points off the picture are clamped onto its border
    // without walking the billions of steps between them.
    const boost::intrusive_ptr<IDataVideo> far = TestFrames::Make(PIX_FMT_GRAY8, 6, 6);
    const Proc::CropInfo changed = CoreUtil::FillContourArea(
        &Testing::ModuleFactories(), far, {{-1000000000, 3}, {1000000000, 3}, {0, 2000000000}}, 255, nullptr);
    EXPECT_EQ(changed, Proc::CropInfo(0, 6, 2, 6));
    const std::vector<uint8_t> none(6, 0);
    const std::vector<uint8_t> all(6, 255);
    EXPECT_EQ(TestFrames::RowsOf(far), (Bytes{none, none, all, all, all, all}));

    // The same shape near the picture gives the same mask.
    const boost::intrusive_ptr<IDataVideo> near = TestFrames::Make(PIX_FMT_GRAY8, 6, 6);
    CoreUtil::FillContourArea(&Testing::ModuleFactories(), near, {{-20, 3}, {30, 3}, {5, 40}}, 255, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(near), TestFrames::RowsOf(far));
}

/// The lasso fill worked out the plain way, every step of the path walked:
/// the bytes of a width x height mask filled with 255.
Bytes PlainLassoFill(const std::vector<PixelPoint>& points, int width, int height)
{
    const int workWidth = width + 2;
    const int workHeight = height + 2;
    std::vector<std::vector<uint8_t>> work(workHeight, std::vector<uint8_t>(workWidth, 255));
    std::vector<PixelPoint> path;
    for (size_t k = 0; k < points.size(); ++k) {
        const PixelPoint a = points[k];
        const PixelPoint b = points[(k + 1) % points.size()];
        const int64_t n =
            static_cast<int64_t>(std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y)));
        for (int64_t i = 0; i <= n; ++i) {
            const PixelPoint p = i == 0 ? a
                                        : PixelPoint(static_cast<int>(a.x + int64_t(b.x - a.x) * i / n),
                                                     static_cast<int>(a.y + int64_t(b.y - a.y) * i / n));
            if (path.empty() || path.back() != p)
                path.push_back(p);
        }
    }
    bool inside = false;
    for (const PixelPoint& p : path)
        inside = inside || (p.x >= 1 && p.x <= width && p.y >= 1 && p.y <= height);
    if (!inside)
        return Bytes(height, std::vector<uint8_t>(width, 0));
    const auto set = [&](int x, int y) {
        work[std::clamp(y, 0, workHeight - 1)][std::clamp(x, 0, workWidth - 1)] = 128;
    };
    for (size_t k = 0; k + 1 < path.size(); ++k) {
        const PixelPoint p = path[k];
        const PixelPoint q = path[k + 1];
        const int64_t m = std::abs(p.x - q.x) + std::abs(p.y - q.y);
        for (int64_t i = 0; i <= m; ++i)
            set(static_cast<int>(p.x + int64_t(q.x - p.x) * i / m), static_cast<int>(p.y + int64_t(q.y - p.y) * i / m));
    }
    // Everything white that the border reaches, 4-connected, is outside.
    std::vector<PixelPoint> open;
    for (int x = 0; x < workWidth; ++x)
        open.insert(open.end(), {PixelPoint(x, 0), PixelPoint(x, workHeight - 1)});
    for (int y = 0; y < workHeight; ++y)
        open.insert(open.end(), {PixelPoint(0, y), PixelPoint(workWidth - 1, y)});
    while (!open.empty()) {
        const PixelPoint p = open.back();
        open.pop_back();
        if (p.x < 0 || p.y < 0 || p.x >= workWidth || p.y >= workHeight || work[p.y][p.x] != 255)
            continue;
        work[p.y][p.x] = 0;
        open.insert(open.end(), {PixelPoint(p.x + 1, p.y), PixelPoint(p.x - 1, p.y), PixelPoint(p.x, p.y + 1),
                                 PixelPoint(p.x, p.y - 1)});
    }
    Bytes mask(height, std::vector<uint8_t>(width, 0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask[y][x] = work[y + 1][x + 1] != 0 ? 255 : 0;
    return mask;
}

TEST(FillContourAreaTest, WindingLassosOffThePictureFillAsEveryStepWalked)
{
    // Lassos whose points wander round and off a small picture: leaving out
    // the stretches off the picture must not change a byte.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-60, 70);
    for (int round = 0; round < 300; ++round) {
        std::vector<PixelPoint> lasso(3 + round % 6);
        for (PixelPoint& point : lasso)
            point = PixelPoint(coordinate(random), coordinate(random));
        const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 9, 7);
        CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, lasso, 255, nullptr);
        ASSERT_EQ(TestFrames::RowsOf(mask), PlainLassoFill(lasso, 9, 7)) << "round " << round;
    }
}

TEST(FillContourAreaTest, ALimitFrameKeepsItsZeroBytes)
{
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 3, 2);
    const boost::intrusive_ptr<IDataVideo> limit = TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 1, 1}, {1, 0, 1}});
    const Proc::CropInfo changed =
        CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, {{1, 1}, {3, 1}, {3, 2}, {1, 2}}, 7, limit);
    EXPECT_EQ(TestFrames::RowsOf(mask), (Bytes{{0, 7, 7}, {7, 0, 7}}));
    EXPECT_EQ(changed, Proc::CropInfo(0, 3, 0, 2));
}

TEST(FillContourAreaTest, RefusesFramesThatAreNoMasks)
{
    const std::vector<PixelPoint> square{{1, 1}, {2, 1}, {2, 2}};
    EXPECT_THROW(CoreUtil::FillContourArea(&Testing::ModuleFactories(), TestFrames::Make(PIX_FMT_RGB24, 3, 3), square,
                                           255, nullptr),
                 std::invalid_argument);
    EXPECT_THROW(CoreUtil::FillContourArea(&Testing::ModuleFactories(), TestFrames::Make(PIX_FMT_GRAY8, 3, 3), square,
                                           255, TestFrames::Make(PIX_FMT_GRAY8, 2, 3)),
                 std::invalid_argument);
}

TEST(FillContourAreaTest, FoundOutlineFillsBackItsArea)
{
    // A blob found as an outline and filled through the lasso fill (shifted by
    // one) gives the blob again.
    const Bytes blob{{0, 0, 0, 0, 0, 0},       {0, 0, 255, 255, 0, 0}, {0, 255, 255, 255, 255, 0},
                     {0, 255, 255, 255, 0, 0}, {0, 0, 255, 0, 0, 0},   {0, 0, 0, 0, 0, 0}};
    boost::intrusive_ptr<IDataVideo> source = TestFrames::FromRows(PIX_FMT_GRAY8, 6, blob);
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> finder =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFindContours::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    finder->SetSettings(Proc::SettingsEffectFindContours({255}));
    finder->Process(source);
    const auto& contours =
        dynamic_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase()).GetContours();
    ASSERT_EQ(contours.size(), 1u);
    std::vector<PixelPoint> shifted;
    for (const PixelPoint& point : contours[0])
        shifted.emplace_back(point.x + 1, point.y + 1);
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, 6, 6);
    CoreUtil::FillContourArea(&Testing::ModuleFactories(), mask, shifted, 255, nullptr);
    EXPECT_EQ(TestFrames::RowsOf(mask), blob);
}

} // namespace
