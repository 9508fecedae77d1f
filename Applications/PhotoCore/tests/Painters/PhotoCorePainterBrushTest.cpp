// The brush base's stroke engine and selection operations, on small masks
// with exact stamps, through a painter that only stamps and shows.
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "Applications/PhotoCore/tests/Painters/PainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using BrushRule = PhotoCore::Painters::PhotoCorePainterBrush::WriteRule;

/// Stamps with one write rule and shows the changed rectangle.
class StrokeTestPainter final : public PhotoCore::Painters::PhotoCorePainterBrush
{
public:
    StrokeTestPainter(const Initializer& initializer, BrushRule rule, bool fresh)
        : PhotoCorePainterImpl(initializer),
          PhotoCorePainterBrush(
              initializer, (*initializer.blendersFactory)->Create(PhotoCore::Blender::IBlender::Initializer()), fresh),
          m_rule(rule)
    {
    }

    PaintPatch PaintXY(int x, int y) override
    {
        bool changed = false;
        lastRect = StampSegment((*m_brush)->GetStamp(), x, y, changed, m_rule);
        if (!changed)
            return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
        m_changed = true;
        return ComposePatch(lastRect, false);
    }

    std::vector<uint8_t> MaskBytes() const { return TestFrames::GrayBytes(m_mask); }
    uint8_t At(uint32_t x, uint32_t y) const { return TestFrames::At(m_mask, x, y, 0); }
    void SetBounds(const Proc::CropInfo& bounds) { m_bounds = bounds; }

    Proc::CropInfo lastRect;

private:
    BrushRule m_rule;
};

bool BrushSameRect(const Proc::CropInfo& a, const Proc::CropInfo& b)
{
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

/// The box of the set bytes of a mask of the width.
Proc::CropInfo BrushSetBox(const std::vector<uint8_t>& bytes, uint32_t width)
{
    Proc::CropInfo box(width, 0, uint32_t(bytes.size() / width), 0);
    for (uint32_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] != 0)
            box.Apart(i % width, i / width);
    return box;
}

class PainterBrushTest : public Testing::PainterFixture
{
protected:
    static constexpr uint32_t MW = 130;
    static constexpr uint32_t MH = 30;

    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, MW, MH, &TestFrames::Pattern));
        UseSquareStamp(5, 200);
    }

    std::unique_ptr<StrokeTestPainter> MakePainter(BrushRule rule = BrushRule::Maximum, bool fresh = false)
    {
        return std::make_unique<StrokeTestPainter>(PainterInitializer(), rule, fresh);
    }
};

TEST_F(PainterBrushTest, AHorizontalStrokeLeavesAContinuousBandAndPatchesOnlyTheNewColumns)
{
    for (const BrushRule rule : {BrushRule::Replace, BrushRule::Maximum}) {
        auto painter = MakePainter(rule);
        const auto first = painter->PaintXY(10, 10);
        ASSERT_TRUE(first.frame);
        EXPECT_TRUE(BrushSameRect(first.rect, Proc::CropInfo(8, 13, 8, 13)));
        const auto second = painter->PaintXY(110, 10);
        ASSERT_TRUE(second.frame);
        EXPECT_TRUE(BrushSameRect(second.rect, Proc::CropInfo(13, 113, 8, 13)));
        EXPECT_EQ(second.frame->GetFrameInfo().width, 100u);
        EXPECT_EQ(second.frame->GetFrameInfo().height, 5u);

        const std::vector<uint8_t> bytes = painter->MaskBytes();
        EXPECT_TRUE(BrushSameRect(BrushSetBox(bytes, MW), Proc::CropInfo(8, 113, 8, 13)));
        for (uint32_t y = 8; y < 13; ++y)
            for (uint32_t x = 8; x < 113; ++x)
                ASSERT_EQ(bytes[y * MW + x], 200) << x << "," << y;
        EXPECT_TRUE(BrushSameRect(painter->GetArea(), Proc::CropInfo(8, 113, 8, 13)));
    }
}

TEST_F(PainterBrushTest, VerticalAndDiagonalStrokesLeaveNoHoles)
{
    struct Move
    {
        int x0, y0, x1, y1;
    };
    for (const Move move : {Move{20, 3, 20, 26}, Move{5, 4, 60, 25}, Move{100, 25, 70, 2}, Move{10, 20, 120, 5}}) {
        auto painter = MakePainter();
        painter->PaintXY(move.x0, move.y0);
        painter->PaintXY(move.x1, move.y1);
        // The centre line of the stroke is covered everywhere in between.
        const int steps = 200;
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            const auto x = static_cast<uint32_t>(std::lround(move.x0 + t * (move.x1 - move.x0)));
            const auto y = static_cast<uint32_t>(std::lround(move.y0 + t * (move.y1 - move.y0)));
            ASSERT_EQ(painter->At(x, y), 200) << "move to " << move.x1 << "," << move.y1 << " at " << x << "," << y;
        }
    }
}

TEST_F(PainterBrushTest, TheFirstStampIsClippedToTheImageAndToTheBounds)
{
    auto painter = MakePainter();
    const auto patch = painter->PaintXY(0, 29);
    EXPECT_TRUE(BrushSameRect(patch.rect, Proc::CropInfo(0, 3, 27, 30)));

    auto bounded = MakePainter();
    bounded->SetBounds(Proc::CropInfo(50, 60, 0, 30));
    bounded->PaintXY(45, 10);
    bounded->PaintXY(70, 10);
    const auto box = BrushSetBox(bounded->MaskBytes(), MW);
    EXPECT_TRUE(BrushSameRect(box, Proc::CropInfo(50, 60, 8, 13)));
}

TEST_F(PainterBrushTest, RepeatingAPointWritesNothingMore)
{
    for (const BrushRule rule : {BrushRule::Replace, BrushRule::Maximum, BrushRule::Erase}) {
        PushSelection(GrayFrame(MW, MH, 30));
        auto painter = MakePainter(rule);
        EXPECT_TRUE(painter->PaintXY(40, 15).frame);
        const auto again = painter->PaintXY(40, 15);
        EXPECT_FALSE(again.frame);
        EXPECT_TRUE(BrushSameRect(again.rect, Proc::CropInfo(0, 0, 0, 0)));
    }
}

TEST_F(PainterBrushTest, AStrokeFarPastTheImageEdgePaintsUpToTheEdge)
{
    auto painter = MakePainter();
    painter->PaintXY(100, 10);
    painter->PaintXY(2000000000, 10);
    const auto bytes = painter->MaskBytes();
    EXPECT_TRUE(BrushSameRect(BrushSetBox(bytes, MW), Proc::CropInfo(98, MW, 8, 13)));
    painter->PaintXY(-2000000000, -2000000000);
    EXPECT_EQ(painter->At(0, 0), 0);
}

struct BrushRuleRow
{
    const char* name;
    BrushRule rule;
    uint8_t before;
    uint8_t stamp;
    uint8_t after;
    bool growsArea;
};

const BrushRuleRow kBrushRuleRows[] = {
    {"ReplaceLowers", BrushRule::Replace, 200, 90, 90, true},
    {"ReplaceKeepsEqual", BrushRule::Replace, 90, 90, 90, true},
    {"MaximumRaises", BrushRule::Maximum, 30, 90, 90, true},
    {"MaximumNeverLowers", BrushRule::Maximum, 200, 90, 200, true},
    {"ComplementMinimumLowers", BrushRule::ComplementMinimum, 250, 100, 155, true},
    {"ComplementMinimumKeepsLower", BrushRule::ComplementMinimum, 20, 100, 20, true},
    {"EraseClears", BrushRule::Erase, 91, 1, 0, false},
    {"EraseAboveClearsHigher", BrushRule::EraseAbove, 200, 90, 0, false},
    {"EraseAboveKeepsLower", BrushRule::EraseAbove, 89, 90, 89, false},
};

class BrushRuleTest : public Testing::PainterFixture, public testing::WithParamInterface<BrushRuleRow>
{};

TEST_P(BrushRuleTest, OneStampLandsByTheRule)
{
    const BrushRuleRow& row = GetParam();
    OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, 9, 9, &TestFrames::Pattern));
    UseSquareStamp(3, row.stamp);
    PushSelection(GrayFrame(9, 9, row.before));
    StrokeTestPainter painter(PainterInitializer(), row.rule, false);
    const bool wrote = painter.PaintXY(4, 4).frame != nullptr;
    EXPECT_EQ(wrote, row.after != row.before);
    EXPECT_EQ(painter.IsChanged(), wrote);
    for (uint32_t y = 3; y < 6; ++y)
        for (uint32_t x = 3; x < 6; ++x)
            EXPECT_EQ(painter.At(x, y), row.after);
    EXPECT_EQ(painter.At(0, 0), row.before);
    EXPECT_TRUE(BrushSameRect(painter.GetArea(), Proc::CropInfo(0, 9, 0, 9)));
}

INSTANTIATE_TEST_SUITE_P(Rules, BrushRuleTest, testing::ValuesIn(kBrushRuleRows), Testing::RowName());

TEST_F(PainterBrushTest, OnlyPaintingRulesGrowTheArea)
{
    for (const BrushRuleRow& row : kBrushRuleRows) {
        UseSquareStamp(3, row.stamp);
        auto painter = MakePainter(row.rule, true);
        // One selected pixel under the stamp's centre, nothing around it: the
        // replace and maximum rules write around it, the others at most it.
        painter->GetMask()->GetWritablePlane(0).GetOffsetPtr(50, 10)[0] = row.before;
        painter->PaintXY(50, 10);
        const bool wroteWithPaintingRule =
            row.growsArea
            && (row.rule == BrushRule::Replace || row.rule == BrushRule::Maximum || row.after != row.before);
        EXPECT_EQ(painter->GetArea().IsEmpty(), !wroteWithPaintingRule) << row.name;
    }
}

TEST_F(PainterBrushTest, TheMaskStartsFromTheExternalMaskThenTheStepThenBlack)
{
    PushSelection(GrayFrame(MW, MH, 90));
    externalMask = GrayFrame(MW, MH, 91);
    {
        auto painter = MakePainter();
        EXPECT_EQ(painter->At(5, 5), 91);
        EXPECT_TRUE(BrushSameRect(painter->GetArea(), Proc::CropInfo(0, MW, 0, MH)));
        painter->PaintXY(5, 5);
        EXPECT_EQ(TestFrames::At(externalMask, 5, 5, 0), 91);
    }
    externalMask.reset();
    {
        auto painter = MakePainter();
        EXPECT_EQ(painter->At(5, 5), 90);
        painter->ClearSelection();
        EXPECT_EQ(TestFrames::At(undo->GetStepMask(PhotoCore::Const::NO_VALUE), 5, 5, 0), 90);
    }
    auto fresh = MakePainter(BrushRule::Maximum, true);
    EXPECT_EQ(fresh->At(5, 5), 0);
    EXPECT_TRUE(fresh->GetArea().IsEmpty());
    EXPECT_FALSE(fresh->HasSelection());
}

TEST_F(PainterBrushTest, ClearingMarksAChangeOnlyWhenSomethingWasSelected)
{
    auto empty = MakePainter(BrushRule::Maximum, true);
    empty->ClearSelection();
    EXPECT_FALSE(empty->IsChanged());
    EXPECT_TRUE(empty->GetArea().IsEmpty());

    auto painter = MakePainter(BrushRule::Maximum, true);
    painter->PaintXY(20, 10);
    EXPECT_TRUE(painter->HasSelection());
    const Proc::CropInfo area = painter->GetArea();
    painter->ClearSelection();
    EXPECT_TRUE(painter->IsChanged());
    EXPECT_TRUE(BrushSameRect(painter->GetDirty(), area));
    EXPECT_TRUE(painter->GetArea().IsEmpty());
    EXPECT_EQ(painter->MaskBytes(), std::vector<uint8_t>(MW * MH, 0));
}

TEST_F(PainterBrushTest, InvertingMapsAgainstTheLargestSelectedValue)
{
    auto none = MakePainter(BrushRule::Maximum, true);
    none->InvertSelection();
    EXPECT_TRUE(none->IsFinished());
    EXPECT_EQ(none->MaskBytes(), std::vector<uint8_t>(MW * MH, 255));
    EXPECT_TRUE(BrushSameRect(none->GetArea(), Proc::CropInfo(0, MW, 0, MH)));

    UseSquareStamp(5, 128);
    auto painter = MakePainter(BrushRule::Maximum, true);
    painter->PaintXY(20, 10);
    painter->InvertSelection();
    EXPECT_EQ(painter->At(20, 10), 0);
    EXPECT_EQ(painter->At(0, 0), 128);
    EXPECT_TRUE(painter->IsChanged());
}

TEST_F(PainterBrushTest, InvertingNeverWrapsValuesAboveTheLargestOfTheArea)
{
    // The step's box holds only the 128; a stray 200 lies outside it.
    std::vector<uint8_t> bytes(MW * MH, 0);
    bytes[10 * MW + 10] = 128;
    bytes[20 * MW + 50] = 200;
    auto mask = TestFrames::Make(PIX_FMT_GRAY8, MW, MH);
    TestFrames::SetGrayBytes(mask, bytes);
    PhotoCore::MaskInfo info;
    info.crop = Proc::CropInfo(10, 11, 10, 11);
    undo->PushMask(mask, info);

    auto painter = MakePainter();
    painter->InvertSelection();
    EXPECT_EQ(painter->At(10, 10), 0);
    EXPECT_EQ(painter->At(50, 20), 0);
    EXPECT_EQ(painter->At(0, 0), 128);
}

TEST_F(PainterBrushTest, InvertingLeavesFullyTransparentPixelsAlone)
{
    // Left half transparent, right half opaque.
    OpenImage(TestFrames::Make(factories, PIX_FMT_BGRA, 8, 4, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 4 ? 0 : 255) : 60);
    }));
    auto painter = MakePainter(BrushRule::Maximum, true);
    painter->InvertSelection();
    for (uint32_t x = 0; x < 8; ++x)
        EXPECT_EQ(painter->At(x, 2), x < 4 ? 0 : 255) << x;
    EXPECT_TRUE(BrushSameRect(painter->GetArea(), Proc::CropInfo(4, 8, 0, 4)));
    EXPECT_TRUE(BrushSameRect(painter->GetDirty(), Proc::CropInfo(4, 8, 0, 4)));
}

TEST_F(PainterBrushTest, RestrictingToOpaquePixelsClearsWhatLiesOnTransparentOnes)
{
    auto opaqueImage = MakePainter(BrushRule::Maximum, true);
    opaqueImage->PaintXY(20, 10);
    const auto before = opaqueImage->MaskBytes();
    EXPECT_FALSE(opaqueImage->RestrictSelectionToOpaque(true));
    EXPECT_EQ(opaqueImage->MaskBytes(), before);

    OpenImage(TestFrames::Make(factories, PIX_FMT_BGRA, 20, 10, [](uint32_t x, uint32_t, uint32_t c) {
        return uint8_t(c == 3 ? (x < 10 ? 0 : 255) : 60);
    }));
    auto transparentOnly = MakePainter(BrushRule::Maximum, true);
    transparentOnly->PaintXY(4, 4);
    EXPECT_TRUE(transparentOnly->RestrictSelectionToOpaque(true));
    EXPECT_EQ(transparentOnly->MaskBytes(), std::vector<uint8_t>(200, 0));

    auto across = MakePainter(BrushRule::Maximum, true);
    across->PaintXY(4, 4);
    across->PaintXY(14, 4);
    EXPECT_FALSE(across->RestrictSelectionToOpaque(true));
    EXPECT_EQ(across->At(5, 4), 0);
    EXPECT_EQ(across->At(12, 4), 200);

    auto nothing = MakePainter(BrushRule::Maximum, true);
    EXPECT_FALSE(nothing->RestrictSelectionToOpaque(true));
    EXPECT_TRUE(nothing->RestrictSelectionToOpaque(false));
}

TEST_F(PainterBrushTest, PatchesAndFramesShowTheMaskAndCount)
{
    // A value of the palette, so that the palette blender shows it.
    UseSquareStamp(5, PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    auto painter = MakePainter(BrushRule::Maximum, true);
    const auto nothing = painter->ComposePatch(Proc::CropInfo(5, 5, 0, 10), false);
    EXPECT_FALSE(nothing.frame);
    EXPECT_TRUE(BrushSameRect(nothing.rect, Proc::CropInfo(0, 0, 0, 0)));
    EXPECT_TRUE(TestFrames::SamePicture(painter->GetVideo(false), undo->GetStepFrame(PhotoCore::Const::NO_VALUE)));

    painter->PaintXY(20, 10);
    painter->PaintXY(40, 10);
    painter->PaintXY(40, 10);
    const auto shown = painter->GetVideo(false);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetFrameInfo().width, MW);
    EXPECT_FALSE(TestFrames::SamePicture(shown, undo->GetStepFrame(PhotoCore::Const::NO_VALUE)));

    const Core::Property statistic = painter->GetStatistic();
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Painted count"]), 3);
    EXPECT_EQ(Core::GetValue<int64_t>(statistic["Patched count"]), 2);
}

} // namespace
