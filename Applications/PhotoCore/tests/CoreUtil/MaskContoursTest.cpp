// Selection outlines and the operations on the selected area, over a drawer
// that serves a picture and a mask of its own, and the cache of the current
// mask's outline.
#include "Applications/PhotoCore/CoreUtil/MaskContours.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/CoreUtil/MaskContoursCache.h"

#include "Applications/PhotoCore/Interfaces/SelectionRequest.h"
#include "Applications/PhotoCore/tests/Interfaces/FakePhotoCore.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Orvane::Testing::TestFrames;
using Proc::IDataVideo;
typedef TestFrames::Rows Bytes;
typedef IMaskContours::Point ContourPoint;
typedef IMaskContours::Contours Contours;

namespace {

/// The core as the outline sees it: a picture of a size, the current step's
/// mask, a black frame of the picture's size, and the rendered and selected
/// frames it is asked for.
class FakeDrawer : public PhotoCore::Fakes::FakePhotoCore
{
public:
    Conf::FrameInfo image{100, 100};
    boost::intrusive_ptr<IDataVideo> stepMask;
    boost::intrusive_ptr<IDataVideo> rendered;
    std::vector<Proc::CropInfo> renderRequests;
    std::vector<SelectionRequest> selectionRequests;

    Conf::FrameInfo GetVideoInfo(int index) const override
    {
        EXPECT_EQ(index, -1);
        return image;
    }
    boost::intrusive_ptr<IDataVideo> GetMaskFrame(int index) override
    {
        EXPECT_EQ(index, -1);
        return stepMask;
    }
    boost::intrusive_ptr<IDataVideo> CreateBlackFrame() override
    {
        return TestFrames::Make(PIX_FMT_GRAY8, image.width, image.height);
    }
    boost::intrusive_ptr<IDataVideo> GetRenderedVideo(const Proc::CropInfo& margins) override
    {
        renderRequests.push_back(margins);
        return rendered ? rendered->Copy(IDataVideo::COPY_MODE_DEEP) : nullptr;
    }
    boost::intrusive_ptr<IDataVideo> GetSelectionVideo(const SelectionRequest& request) override
    {
        selectionRequests.push_back(request);
        return TestFrames::Make(PIX_FMT_RGB24, 1, 1);
    }
};

/// A mask of the picture's size with the rectangle [left, right) x [top,
/// bottom) set to `value`.
boost::intrusive_ptr<IDataVideo> BoxMask(uint32_t width, uint32_t height, const Proc::CropInfo& box,
                                         uint8_t value = 255)
{
    boost::intrusive_ptr<IDataVideo> mask = TestFrames::Make(PIX_FMT_GRAY8, width, height);
    const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
    for (uint32_t y = box.top; y < box.bottom; ++y)
        for (uint32_t x = box.left; x < box.right; ++x)
            *plane.GetOffsetPtr(x, y) = value;
    return mask;
}

boost::intrusive_ptr<IDataVideo> Painted(const Contours& contours, uint32_t width, uint32_t height)
{
    boost::intrusive_ptr<IDataVideo> frame = TestFrames::Make(PIX_FMT_GRAY8, width, height);
    CoreUtil::PaintContours(&Testing::ModuleFactories(), contours, frame, false);
    return frame;
}

TEST(MaskContoursTest, KeepsOnlyOutlinesOfThreePointsOrMore)
{
    // A lone pixel, a two-pixel line and a 2 x 2 block trace as one or two
    // points, a 3 x 3 block as four.
    const boost::intrusive_ptr<IDataVideo> mask = TestFrames::FromRows(PIX_FMT_GRAY8, 9,
                                                                       {{255, 0, 255, 255, 0, 0, 0, 0, 0},
                                                                        {0, 0, 0, 0, 0, 255, 255, 255, 0},
                                                                        {0, 0, 0, 0, 0, 255, 255, 255, 0},
                                                                        {255, 255, 0, 0, 0, 255, 255, 255, 0},
                                                                        {255, 255, 0, 0, 0, 0, 0, 0, 0}});
    const Contours contours = CoreUtil::MaskContours::FindMaskContours(&Testing::ModuleFactories(), mask, {255});
    ASSERT_EQ(contours.size(), 1u);
    EXPECT_EQ(contours[0], (IMaskContours::Contour{{5, 1}, {5, 3}, {7, 3}, {7, 1}}));
    EXPECT_TRUE(TestFrames::SamePicture(Painted(contours, 9, 5), BoxMask(9, 5, Proc::CropInfo(5, 8, 1, 4))));
}

TEST(MaskContoursTest, LevelZeroGivesTheOutlineAsFound)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IDataVideo> mask = BoxMask(100, 100, Proc::CropInfo(10, 20, 30, 40));
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::Create(&Testing::ModuleFactories(), &drawer, mask, {255});
    const Contours& found = contours->GetContours(0, 90, 91);
    EXPECT_EQ(found, (Contours{{{10, 30}, {10, 39}, {19, 39}, {19, 30}}}));
    // The brush indices are ignored at level 0: the step's mask is not read.
    EXPECT_EQ(&contours->GetContours(0, 1, 2), &found);
}

TEST(MaskContoursTest, BrushStrokesReshapeTheSmoothedOutline)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IDataVideo> selection = BoxMask(100, 100, Proc::CropInfo(20, 60, 20, 60));
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::Create(&Testing::ModuleFactories(), &drawer, selection, {255});
    // Foreground strokes over the right edge and out, background strokes
    // over the left part.
    drawer.stepMask = TestFrames::Make(PIX_FMT_GRAY8, 100, 100);
    const Proc::Details::PlaneTemplate<0> plane = drawer.stepMask->GetWritablePlane(0);
    for (uint32_t y = 30; y < 50; ++y) {
        for (uint32_t x = 50; x < 80; ++x)
            *plane.GetOffsetPtr(x, y) = 90;
        for (uint32_t x = 10; x < 35; ++x)
            *plane.GetOffsetPtr(x, y) = 91;
    }
    const boost::intrusive_ptr<IDataVideo> merged = Painted(contours->GetContours(1, 90, 91), 100, 100);
    EXPECT_EQ(TestFrames::At(merged, 75, 40, 0), 255); // added by the foreground
    EXPECT_EQ(TestFrames::At(merged, 25, 40, 0), 0); // cut by the background
    EXPECT_EQ(TestFrames::At(merged, 40, 25, 0), 255); // untouched selection
    EXPECT_EQ(TestFrames::At(merged, 90, 90, 0), 0);

    // Only a change of level: smoothed again from the found outline, the
    // strokes left out until the indices change.
    const boost::intrusive_ptr<IDataVideo> resmoothed = Painted(contours->GetContours(2, 90, 91), 100, 100);
    EXPECT_EQ(TestFrames::At(resmoothed, 75, 40, 0), 0);
    EXPECT_EQ(TestFrames::At(resmoothed, 25, 40, 0), 255);
}

TEST(MaskContoursTest, StrokesAwayFromTheOutlineChangeNothing)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours = CoreUtil::MaskContours::Create(
        &Testing::ModuleFactories(), &drawer, BoxMask(100, 100, Proc::CropInfo(20, 60, 20, 60)), {255});
    drawer.stepMask = BoxMask(100, 100, Proc::CropInfo(80, 90, 80, 90), 90);
    const Contours smoothed = contours->GetContours(1, 90, 91);
    const boost::intrusive_ptr<IDataVideo> painted = Painted(smoothed, 100, 100);
    EXPECT_EQ(TestFrames::At(painted, 85, 85, 0), 0);
    EXPECT_EQ(TestFrames::At(painted, 40, 40, 0), 255);
}

TEST(MaskContoursTest, MovesTheOutlineAndTheMask)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours = CoreUtil::MaskContours::Create(
        &Testing::ModuleFactories(), &drawer, BoxMask(10, 8, Proc::CropInfo(2, 5, 1, 4)), {255});
    contours->SetMask(BoxMask(10, 8, Proc::CropInfo(2, 5, 1, 4)), Proc::CropInfo(2, 5, 1, 4));
    contours->Move(ContourPoint(5, 4));
    EXPECT_EQ(contours->GetContours(0, 0, 0), (Contours{{{7, 5}, {7, 7}, {9, 7}, {9, 5}}}));
    EXPECT_TRUE(contours->IsInside(ContourPoint(7, 5)));
    EXPECT_TRUE(contours->IsInside(ContourPoint(9, 7)));
    EXPECT_FALSE(contours->IsInside(ContourPoint(2, 1)));
    EXPECT_FALSE(contours->IsInside(ContourPoint(6, 6)));
    // The rectangle moved with the mask: the selected frame is asked for there.
    contours->GetSelectedFrame();
    ASSERT_EQ(drawer.selectionRequests.size(), 1u);
    EXPECT_EQ(drawer.selectionRequests[0].area, Proc::CropInfo(7, 10, 5, 8));
    ASSERT_TRUE(drawer.selectionRequests[0].mask);
    EXPECT_EQ(TestFrames::RowsOf(drawer.selectionRequests[0].mask), Bytes(3, std::vector<uint8_t>(3, 255)));
    EXPECT_FALSE(drawer.selectionRequests[0].image);
}

TEST(MaskContoursTest, APartMovedOffThePictureIsLeftOut)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(BoxMask(6, 4, Proc::CropInfo(1, 4, 1, 3)), Proc::CropInfo(1, 4, 1, 3));
    contours->Move(ContourPoint(4, 0));
    EXPECT_TRUE(contours->IsInside(ContourPoint(5, 1)));
    EXPECT_FALSE(contours->IsInside(ContourPoint(4, 1)));
    EXPECT_FALSE(contours->IsInside(ContourPoint(6, 1)));
}

struct InsideRow
{
    const char* name;
    ContourPoint point;
    bool inside;
};

class MaskContoursInside : public ::testing::TestWithParam<InsideRow>
{};

TEST_P(MaskContoursInside, TestsTheMaskByte)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 7, 0}, {0, 0, 1}}), Proc::CropInfo(1, 3, 0, 2));
    EXPECT_EQ(contours->IsInside(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Rows, MaskContoursInside,
                         ::testing::Values(InsideRow{"SetByte", {1, 0}, true}, InsideRow{"OtherSetByte", {2, 1}, true},
                                           InsideRow{"ZeroByte", {0, 0}, false}, InsideRow{"NegativeX", {-1, 0}, false},
                                           InsideRow{"NegativeY", {1, -1}, false},
                                           InsideRow{"PastTheWidth", {3, 0}, false},
                                           InsideRow{"PastTheHeight", {1, 2}, false}),
                         Orvane::Testing::RowName());

TEST(MaskContoursTest, WithoutAMaskNothingIsInsideOrVisible)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours = CoreUtil::MaskContours::Create(
        &Testing::ModuleFactories(), &drawer, BoxMask(10, 10, Proc::CropInfo(2, 5, 2, 5)), {255});
    EXPECT_FALSE(contours->IsInside(ContourPoint(3, 3)));
    EXPECT_FALSE(contours->HasVisiblePixels());
    contours->Move(ContourPoint(1, 1));
    EXPECT_EQ(contours->GetContours(0, 0, 0)[0][0], ContourPoint(3, 3));
    EXPECT_TRUE(drawer.renderRequests.empty());
}

struct ClampRow
{
    const char* name;
    Proc::CropInfo rectangle;
    ContourPoint offset;
    ContourPoint expected;
};

class MaskContoursClamp : public ::testing::TestWithParam<ClampRow>
{};

TEST_P(MaskContoursClamp, KeepsTheMovedAreaInThePicture)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(TestFrames::Make(PIX_FMT_GRAY8, 100, 100), GetParam().rectangle);
    EXPECT_EQ(contours->ClampOffset(GetParam().offset), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MaskContoursClamp,
                         ::testing::Values(ClampRow{"PastTheLeftEdge", {20, 60, 30, 90}, {-50, 10}, {-20, 10}},
                                           ClampRow{"PastTheRightEdge", {20, 60, 30, 90}, {45, 0}, {40, 0}},
                                           ClampRow{"PastTheTopEdge", {20, 60, 30, 90}, {0, -31}, {0, -30}},
                                           ClampRow{"PastTheBottomEdge", {20, 60, 30, 90}, {-5, 20}, {-5, 10}},
                                           ClampRow{"InsideStays", {20, 60, 30, 90}, {-20, 10}, {-20, 10}}),
                         Orvane::Testing::RowName());

TEST(MaskContoursTest, AnOpaquePictureShowsItsSelection)
{
    FakeDrawer drawer;
    drawer.rendered = TestFrames::Make(PIX_FMT_RGB24, 4, 4);
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(BoxMask(100, 100, Proc::CropInfo(10, 14, 20, 24)), Proc::CropInfo(10, 14, 20, 24));
    EXPECT_TRUE(contours->HasVisiblePixels());
    EXPECT_TRUE(contours->HasVisiblePixels());
    // Asked once, for the selection's box as margins of the 100 x 100 picture.
    EXPECT_EQ(drawer.renderRequests, std::vector<Proc::CropInfo>{Proc::CropInfo(10, 86, 20, 76)});
}

TEST(MaskContoursTest, TransparentPixelsUnderTheSelectionDoNotShow)
{
    FakeDrawer drawer;
    // The selected pixel (1, 1) of the box is transparent but for alpha 5;
    // the opaque pixel (0, 0) lies outside the selection.
    drawer.rendered = TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_BGRA, {{1, 2, 3, 255}, {1, 2, 3, 5}});
    const boost::intrusive_ptr<IDataVideo> mask =
        TestFrames::FromRows(PIX_FMT_GRAY8, 4, {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 0, 0, 0}});
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    drawer.image = Conf::FrameInfo(4, 3);
    contours->SetMask(mask, Proc::CropInfo(1, 3, 1, 2));
    EXPECT_FALSE(contours->HasVisiblePixels());
    EXPECT_FALSE(contours->HasVisiblePixels());
    EXPECT_EQ(drawer.renderRequests.size(), 1u);

    // Alpha 6 shows; a new mask asks again.
    drawer.rendered = TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_BGRA, {{1, 2, 3, 0}, {1, 2, 3, 6}});
    contours->SetMask(mask, Proc::CropInfo(1, 3, 1, 2));
    EXPECT_TRUE(contours->HasVisiblePixels());
    EXPECT_EQ(drawer.renderRequests.size(), 2u);
}

TEST(MaskContoursTest, NoRenderedPictureIsAskedForAgain)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(BoxMask(100, 100, Proc::CropInfo(1, 2, 1, 2)), Proc::CropInfo(1, 2, 1, 2));
    EXPECT_FALSE(contours->HasVisiblePixels());
    drawer.rendered = TestFrames::Make(PIX_FMT_RGB24, 1, 1);
    EXPECT_TRUE(contours->HasVisiblePixels());
    EXPECT_EQ(drawer.renderRequests.size(), 2u);
}

TEST(MaskContoursTest, CutFrameMakesTheSelectionTransparent)
{
    FakeDrawer drawer;
    const boost::intrusive_ptr<IMaskContours> contours =
        CoreUtil::MaskContours::CreateEmpty(&Testing::ModuleFactories(), &drawer);
    contours->SetMask(TestFrames::FromRows(PIX_FMT_GRAY8, 3, {{0, 9, 0}}), Proc::CropInfo(1, 2, 0, 1));

    const boost::intrusive_ptr<IDataVideo> opaque =
        TestFrames::FromPixels(Testing::ModuleFactories(), PIX_FMT_RGB24, {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
    const boost::intrusive_ptr<IDataVideo> cut = contours->CutFrame(opaque);
    ASSERT_EQ(cut->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(TestFrames::PixelsOf(cut), (TestFrames::Pixels{{30, 20, 10, 255}, {60, 50, 40, 0}, {90, 80, 70, 255}}));
    EXPECT_EQ(TestFrames::PixelsOf(opaque), (TestFrames::Pixels{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}));

    // A picture with alpha keeps its own alpha outside the selection.
    const boost::intrusive_ptr<IDataVideo> translucent = TestFrames::FromPixels(
        Testing::ModuleFactories(), PIX_FMT_BGRA, {{1, 2, 3, 100}, {4, 5, 6, 200}, {7, 8, 9, 50}});
    const boost::intrusive_ptr<IDataVideo> cutTranslucent = contours->CutFrame(translucent);
    ASSERT_EQ(cutTranslucent->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(TestFrames::PixelsOf(cutTranslucent), (TestFrames::Pixels{{1, 2, 3, 100}, {4, 5, 6, 0}, {7, 8, 9, 50}}));
}

TEST(MaskContoursCacheTest, KeepsTheOutlineForTheSameMaskAndValues)
{
    FakeDrawer drawer;
    CoreUtil::MaskContoursCache cache(&Testing::ModuleFactories(), &drawer);
    const boost::intrusive_ptr<IDataVideo> mask = BoxMask(20, 20, Proc::CropInfo(2, 8, 2, 8));
    const boost::intrusive_ptr<IMaskContours> first = cache.Get(mask, {255});
    EXPECT_EQ(cache.Get(mask, {255}), first);
    // Another frame object over the same pixels is the same mask.
    EXPECT_EQ(cache.Get(mask->Copy(IDataVideo::COPY_MODE_SHARED), {255}), first);
    const boost::intrusive_ptr<IMaskContours> other = cache.Get(mask, {255, 90});
    EXPECT_NE(other, first);
    EXPECT_EQ(cache.Get(mask, {255, 90}), other);
}

TEST(MaskContoursCacheTest, ANewFrameDropsTheOutline)
{
    FakeDrawer drawer;
    CoreUtil::MaskContoursCache cache(&Testing::ModuleFactories(), &drawer);
    const boost::intrusive_ptr<IDataVideo> mask = BoxMask(20, 20, Proc::CropInfo(2, 8, 2, 8));
    const boost::intrusive_ptr<IMaskContours> first = cache.Get(mask, {255});
    cache.HandleUndo(IDrawerEventHandler::DrawerEventUndo());
    cache.HandleFrameTemporary(IDrawerEventHandler::DrawerEventFrameTemporary());
    EXPECT_EQ(cache.Get(mask, {255}), first);
    cache.HandleFrame(IDrawerEventHandler::DrawerEventFrame());
    EXPECT_NE(cache.Get(mask, {255}), first);
}

TEST(MaskContoursCacheTest, HoldsTheMaskSoItsAddressCannotComeBack)
{
    FakeDrawer drawer;
    CoreUtil::MaskContoursCache cache(&Testing::ModuleFactories(), &drawer);
    boost::intrusive_ptr<IDataVideo> mask = BoxMask(20, 20, Proc::CropInfo(2, 8, 2, 8));
    const uint32_t held = mask->GetRefCount();
    cache.Get(mask, {255});
    EXPECT_EQ(mask->GetRefCount(), held + 1);
    cache.HandleFrame(IDrawerEventHandler::DrawerEventFrame());
    EXPECT_EQ(mask->GetRefCount(), held);
}

TEST(MaskContoursCacheTest, RequestsAndFrameEventsFromTwoThreads)
{
    FakeDrawer drawer;
    CoreUtil::MaskContoursCache cache(&Testing::ModuleFactories(), &drawer);
    const boost::intrusive_ptr<IDataVideo> mask = BoxMask(40, 40, Proc::CropInfo(5, 30, 5, 30));
    std::atomic<bool> done{false};
    std::thread events([&] {
        while (!done)
            cache.HandleFrame(IDrawerEventHandler::DrawerEventFrame());
    });
    for (int i = 0; i < 200; ++i) {
        const boost::intrusive_ptr<IMaskContours> contours = cache.Get(mask, {255});
        ASSERT_TRUE(contours);
        ASSERT_EQ(contours->GetContours(0, 0, 0).size(), 1u);
    }
    done = true;
    events.join();
}

} // namespace
