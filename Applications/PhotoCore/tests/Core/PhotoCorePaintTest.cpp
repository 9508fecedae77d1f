// The core's paint entry over a real undo engine: a stroke from PaintStart to
// PaintEnd with the painter the factory picks, its failures and usage events,
// and the selection and pixel queries tools make between strokes.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPointSelection.h"
#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace Orvane;
using PhotoCore::IPhotoCoreDrawerPainter;
using Testing::TestFrames;
using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

namespace {

constexpr int kNoPoint = IPhotoCoreDrawerPainter::MAX_POS;

uint32_t PaintedCount(const TestFrames::Rows& rows, uint8_t value)
{
    uint32_t count = 0;
    for (const auto& row : rows)
        count += static_cast<uint32_t>(std::count(row.begin(), row.end(), value));
    return count;
}

class PaintUsageEvents : public PhotoCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const std::map<std::string, std::string>&) override
    {
        names.push_back(name);
    }
    void TrackOnceEventString(const std::string& name, const std::map<std::string, std::string>&) override
    {
        names.push_back(name);
    }
    void ResetCache() override {}

    std::vector<std::string> names;
};

class PaintShownFrames : public PhotoCore::DrawerEventHandler
{
public:
    std::vector<Frame> temporary;

protected:
    void OnFrameTemporary(const DrawerEventFrameTemporary& event) override { temporary.push_back(event.frame); }
};

class PhotoCorePaintTest : public Testing::CoreFixture
{
protected:
    void SetUp() override
    {
        Open();
        static_cast<PhotoCore::StatisticsEventHandlerList&>(*core).RegisterEventHandler(&usage);
    }
    void TearDown() override
    {
        static_cast<PhotoCore::StatisticsEventHandlerList&>(*core).UnregisterEventHandler(&usage);
    }

    /// A hard square brush of the index and the selection brush.
    void UseSelectionBrush(unsigned int size, int index = PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT)
    {
        PhotoCore::SettingsBrush brush;
        brush.SetSize(size);
        brush.SetSmooth(0);
        brush.SetIndex(index);
        core->SetBrushSettings(brush);
        auto settings = PhotoCore::SettingsPainterSelBrush::Create();
        settings->SetStatisticSettings(
            PhotoCore::StatisticSettings(PhotoCore::IStatisticsEventHandler::NAME_SELECTON_TOOL_APPLIED));
        core->SetSettingsPainter(settings, nullptr);
    }

    Frame CurrentMask() { return undo->GetStepMask(PhotoCore::Const::NO_VALUE); }

    /// The mask of the current step as rows; empty without a mask.
    TestFrames::Rows MaskRows()
    {
        const Frame mask = CurrentMask();
        return mask ? TestFrames::RowsOf(mask) : TestFrames::Rows();
    }

    PaintUsageEvents usage;
};

TEST_F(PhotoCorePaintTest, StartWithoutPainterSettingsIsReportedAndThrown)
{
    Testing::LogCapture log(google::GLOG_ERROR);
    try {
        core->PaintStart(5, 5);
        ADD_FAILURE() << "the stroke started";
    } catch (const PhotoCore::PhotoCoreException& error) {
        EXPECT_STREQ(error.what(), "Painter was not initialized yet");
    }
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "PaintStart error"), 1);
    ASSERT_EQ(frames.Events().size(), 1u);
    EXPECT_EQ(frames.Events().front().status, 2);
    EXPECT_EQ(failures.Names().size(), 1u);
    // Nothing is left that a later Paint could reach.
    EXPECT_FALSE(core->Paint(6, 6).frame);
    EXPECT_FALSE(core->PaintEnd(kNoPoint, kNoPoint, true));
}

TEST_F(PhotoCorePaintTest, StartWithoutAPointGivesTheEmptyPatchAndStillCommits)
{
    UseSelectionBrush(5);
    const IPhotoCoreDrawerPainter::PaintPatch patch = core->PaintStart(kNoPoint, kNoPoint);
    EXPECT_FALSE(patch.frame);
    EXPECT_EQ(patch.rect, Proc::CropInfo(0, 0, 0, 0));
    // The selection operations of tools run on such a painter.
    core->InvertSelection();
    EXPECT_TRUE(core->PaintEnd(kNoPoint, kNoPoint, false));
    // Inverting no selection selects everything, fully.
    EXPECT_EQ(PaintedCount(MaskRows(), 255), W * H);
}

TEST_F(PhotoCorePaintTest, StrokeSelectsUnderTheBrushAndEndsInOneMaskStep)
{
    UseSelectionBrush(5);
    const int masksBefore = undo->GetMaskIndex();
    const IPhotoCoreDrawerPainter::PaintPatch first = core->PaintStart(10, 10);
    ASSERT_TRUE(first.frame);
    core->Paint(30, 10);
    EXPECT_TRUE(core->PaintEnd(kNoPoint, kNoPoint, false));

    EXPECT_EQ(undo->GetMaskIndex(), masksBefore + 1);
    const TestFrames::Rows rows = MaskRows();
    ASSERT_EQ(rows.size(), H);
    const uint8_t value = PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT;
    EXPECT_EQ(rows[10][10], value);
    EXPECT_EQ(rows[10][30], value);
    EXPECT_EQ(rows[10][20], value);
    EXPECT_EQ(rows[2][20], 0);
    EXPECT_EQ(rows[10][38], 0);
    EXPECT_TRUE(core->HasMaskPixels({value}));
    EXPECT_FALSE(core->HasMaskPixels({1}));
}

TEST_F(PhotoCorePaintTest, ASecondStartCommitsTheOpenStroke)
{
    UseSelectionBrush(3);
    core->PaintStart(5, 5);
    core->PaintStart(kNoPoint, kNoPoint);
    // The first stroke's step is there before the second ends.
    EXPECT_EQ(MaskRows().at(5).at(5), PhotoCore::IPhotoCoreBrush::INDEX_DEFAULT);
    core->PaintCancel(true);
}

TEST_F(PhotoCorePaintTest, CancelRecordsNothingAndShowsTheImageAgain)
{
    UseSelectionBrush(5);
    const int masksBefore = undo->GetMaskIndex();
    core->PaintStart(10, 10);
    PaintShownFrames shown;
    core->RegisterDrawerEventHandler(&shown);
    core->PaintCancel(false);
    core->UnregisterDrawerEventHandler(&shown);
    EXPECT_EQ(undo->GetMaskIndex(), masksBefore);
    ASSERT_EQ(shown.temporary.size(), 1u);
    // The image itself, in the working format.
    EXPECT_EQ(shown.temporary.front()->GetFrameInfo(), Image()->GetFrameInfo());
    EXPECT_FALSE(CurrentMask());
    EXPECT_FALSE(core->PaintEnd(10, 10, true));
}

TEST_F(PhotoCorePaintTest, EndWithoutAStrokeIsFalseAndSilent)
{
    EXPECT_FALSE(core->PaintEnd(1, 1, true));
    EXPECT_TRUE(frames.Events().empty());
    EXPECT_TRUE(failures.Names().empty());
    EXPECT_TRUE(usage.names.empty());
}

TEST_F(PhotoCorePaintTest, TheUsageOfAToolIsReportedOncePerCore)
{
    UseSelectionBrush(3);
    for (int stroke = 0; stroke < 3; ++stroke) {
        core->PaintStart(5 + stroke, 5);
        ASSERT_TRUE(core->PaintEnd(kNoPoint, kNoPoint, false));
    }
    EXPECT_EQ(usage.names.size(), 1u);
}

TEST_F(PhotoCorePaintTest, SettingsWithoutAPainterFailTheStartLikeMissingOnes)
{
    core->SetSettingsPainter(PhotoCore::SettingsPainterSelPointSelection::Create(), nullptr);
    Testing::LogCapture log(google::GLOG_ERROR);
    EXPECT_THROW(core->PaintStart(3, 3), PhotoCore::PhotoCoreException);
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "PaintStart error"), 1);
    EXPECT_FALSE(core->PaintEnd(kNoPoint, kNoPoint, false));
}

TEST_F(PhotoCorePaintTest, ResizingTheSelectionAddsAStepAndLeavesTheOldOne)
{
    Frame mask = TestFrames::Make(PIX_FMT_GRAY8, W, H);
    TestFrames::PaintPixels(mask, 10, 10, 1, 1, {90});
    PhotoCore::MaskInfo info;
    info.crop = Proc::CropInfo(10, 11, 10, 11);
    core->PushMask(mask, info);
    const TestFrames::Rows before = MaskRows();

    core->ResizePaintedArea(2);
    EXPECT_TRUE(failures.Names().empty());
    const TestFrames::Rows grown = MaskRows();
    EXPECT_GT(PaintedCount(grown, 90), 1u);
    EXPECT_EQ(grown[10][12], 90);
    EXPECT_EQ(grown[10][13], 0);

    core->Undo();
    EXPECT_EQ(MaskRows(), before);
}

TEST_F(PhotoCorePaintTest, ResizingWithoutASelectionIsReported)
{
    core->ResizePaintedArea(3);
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"RESIZE_MASK"});
}

TEST_F(PhotoCorePaintTest, StrokesEndingOnOneThreadWhilePaintedFromAnotherStayWhole)
{
    // The painter is deleted at every end of a stroke: a step or a selection
    // operation from another thread must wait for it, not use it after.
    UseSelectionBrush(3);
    std::atomic<bool> done{false};
    std::thread other([this, &done] {
        for (int i = 0; !done; ++i) {
            core->Paint(i % int(W), i % int(H));
            if (i % 7 == 0)
                core->ClearSelection();
            if (i % 11 == 0)
                core->InvertSelection();
        }
    });
    for (int stroke = 0; stroke < 200; ++stroke) {
        core->PaintStart(stroke % int(W), 5);
        if (stroke % 2 == 0)
            core->PaintEnd(kNoPoint, kNoPoint, false);
        else
            core->PaintCancel(true);
    }
    done = true;
    other.join();
    EXPECT_TRUE(failures.Names().empty());
}

enum class PaintAlpha
{
    None,
    Clear,
    LeftHalf,
};
enum class PaintMask
{
    None,
    LeftHalf,
    RightHalf,
    All,
};

struct UnselectedVisibleRow
{
    const char* name;
    PaintAlpha alpha;
    PaintMask mask;
    std::vector<uint8_t> values;
    bool expected;
};

const UnselectedVisibleRow kUnselectedVisibleRows[] = {
    {"OpaqueWithoutSelection", PaintAlpha::None, PaintMask::None, {}, true},
    {"OpaqueAllSelected", PaintAlpha::None, PaintMask::All, {90}, false},
    {"OpaqueHalfSelected", PaintAlpha::None, PaintMask::LeftHalf, {90}, true},
    {"ClearImage", PaintAlpha::Clear, PaintMask::None, {}, false},
    {"VisibleOutsideTheSelection", PaintAlpha::LeftHalf, PaintMask::RightHalf, {}, true},
    {"VisibleOnlyInsideTheSelection", PaintAlpha::LeftHalf, PaintMask::LeftHalf, {}, false},
    {"ListedValueOnVisiblePixels", PaintAlpha::LeftHalf, PaintMask::LeftHalf, {90}, true},
    {"ListedValueOnlyOnClearPixels", PaintAlpha::LeftHalf, PaintMask::RightHalf, {90}, false},
};

class PhotoCoreUnselectedVisibleTest : public Testing::CoreFixture,
                                       public testing::WithParamInterface<UnselectedVisibleRow>
{};

TEST_P(PhotoCoreUnselectedVisibleTest, AnswersForTheAlphaAndTheSelection)
{
    const UnselectedVisibleRow& row = GetParam();
    Frame image =
        row.alpha == PaintAlpha::None ? Image() : TestFrames::Make(PIX_FMT_BGRA, W, H, Proc::Color(9, 9, 9, 0));
    if (row.alpha == PaintAlpha::LeftHalf)
        TestFrames::PaintPixels(image, 0, 0, W / 2, H, {9, 9, 9, 255});
    Open(image);
    if (row.mask != PaintMask::None) {
        Frame mask = TestFrames::Make(PIX_FMT_GRAY8, W, H);
        const uint32_t left = row.mask == PaintMask::RightHalf ? W / 2 : 0;
        const uint32_t width = row.mask == PaintMask::All ? W : W / 2;
        TestFrames::PaintPixels(mask, left, 0, width, H, {90});
        PhotoCore::MaskInfo info;
        info.crop = Proc::CropInfo(left, left + width, 0, H);
        core->PushMask(mask, info);
    }
    EXPECT_EQ(core->HasUnselectedVisiblePixels(row.values), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreUnselectedVisibleTest, testing::ValuesIn(kUnselectedVisibleRows),
                         Testing::RowName());

struct PixelColorRow
{
    const char* name;
    PixFmt format;
    std::vector<uint8_t> bytes;
    Proc::Color color;
};

const PixelColorRow kPixelColorRows[] = {
    {"Rgb", PIX_FMT_RGB24, {1, 2, 3}, Proc::Color(1, 2, 3, 255)},
    {"Bgr", PIX_FMT_BGR24, {1, 2, 3}, Proc::Color(3, 2, 1, 255)},
    {"Bgra", PIX_FMT_BGRA, {1, 2, 3, 4}, Proc::Color(3, 2, 1, 4)},
    {"Argb", PIX_FMT_ARGB, {4, 1, 2, 3}, Proc::Color(1, 2, 3, 4)},
    {"Abgr", PIX_FMT_ABGR, {4, 3, 2, 1}, Proc::Color(1, 2, 3, 4)},
    {"Rgba", PIX_FMT_RGBA, {1, 2, 3, 4}, Proc::Color(1, 2, 3, 4)},
    // The filler byte is no opacity.
    {"Bgr0", PIX_FMT_BGR0, {1, 2, 3, 9}, Proc::Color(3, 2, 1, 255)},
    {"ZeroRgb", PIX_FMT_0RGB, {9, 1, 2, 3}, Proc::Color(1, 2, 3, 255)},
};

class PhotoCorePixelColorTest : public Testing::CoreFixture, public testing::WithParamInterface<PixelColorRow>
{};

TEST_P(PhotoCorePixelColorTest, ReadsThePixelOfItsFormat)
{
    const PixelColorRow& row = GetParam();
    Frame image = TestFrames::Make(row.format, 4, 3);
    TestFrames::PaintPixels(image, 2, 1, 1, 1, row.bytes);
    Open(image);
    EXPECT_EQ(core->GetPixelColor(2, 1), row.color);
    // Outside, negative coordinates included: opaque black.
    EXPECT_EQ(core->GetPixelColor(-1, 0), Proc::Color::Black(1));
    EXPECT_EQ(core->GetPixelColor(4, 0), Proc::Color::Black(1));
    EXPECT_EQ(core->GetPixelColor(0, INT_MIN), Proc::Color::Black(1));
}

INSTANTIATE_TEST_SUITE_P(Formats, PhotoCorePixelColorTest, testing::ValuesIn(kPixelColorRows), Testing::RowName());

} // namespace
