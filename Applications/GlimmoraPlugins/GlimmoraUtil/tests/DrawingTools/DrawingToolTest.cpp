#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingTool.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using Glimmora::IDrawingTool;

namespace {

/// A brush tool that counts how often its cursor is rendered.
class CountingBrushTool : public Glimmora::DrawingTool
{
public:
    CountingBrushTool(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
        : DrawingTool(view, drawer)
    {
    }

    using DrawingTool::GetSettings;
    using DrawingTool::SetMouseTracking;
    using DrawingTool::setTypedCursor;
    using DrawingTool::UpdateCursorImpl;

    double GetScaleFactor() const override
    {
        ++renders;
        return DrawingTool::GetScaleFactor();
    }

    void cancelDrawing() override {}
    bool HandleKeyPressEvent(QKeyEvent*) override { return false; }
    bool HandleMousePressEvent(QMouseEvent*) override { return false; }
    bool HandleMouseMoveEvent(QMouseEvent*) override { return false; }
    bool HandleMouseReleaseEvent(QMouseEvent*) override { return false; }
    bool HandleMouseDoubleClickEvent(QMouseEvent*) override { return false; }
    void HandlePaintEvent(QPaintEvent*, QPaintDevice*) override {}
    void updateCursor() override {}

    mutable int renders = 0;
};

class DrawingToolCursor : public ::testing::Test
{
protected:
    DrawingToolCursor() : view(400, 300, 1.0, QSize(400, 300)), drawer(new Testing::FakeCoreDrawer(400, 300))
    {
        SetBrush(20, 0);
        tool = new CountingBrushTool(view, drawer);
    }

    void SetBrush(unsigned size, unsigned smooth)
    {
        PhotoCore::SettingsBrush brush;
        brush.SetSize(size);
        brush.SetSmooth(smooth);
        drawer->SetBrushSettings(brush);
    }

    QImage Cursor(IDrawingTool::CursorType type, bool withBrush = true) const
    {
        return tool->GetCursorImage(1.0, type, withBrush).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    Testing::ToolTestView view;
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer;
    boost::intrusive_ptr<CountingBrushTool> tool;
};

struct CursorPixelRow
{
    const char* name;
    unsigned smooth;
    IDrawingTool::CursorType type;
    bool withBrush;
    QPoint pixel;
    QRgb expected;
};

class DrawingToolCursorPixels : public DrawingToolCursor, public ::testing::WithParamInterface<CursorPixelRow>
{};

const QRgb CURSOR_WHITE = qRgba(255, 255, 255, 255);
const QRgb CURSOR_BLACK = qRgba(0, 0, 0, 255);
const QRgb CURSOR_CLEAR = qRgba(0, 0, 0, 0);

// Size 20 at zoom 1: a 20 x 20 image, rings (0, 0, 19, 19) black and
// (1, 1, 17, 17) white, a plus through (9, 9) from 5 to 13, black-edged.
const CursorPixelRow CURSOR_PIXEL_ROWS[] = {
    {"OuterRingIsBlack", 0, IDrawingTool::Plus, true, {9, 0}, CURSOR_BLACK},
    {"InnerRingIsWhite", 0, IDrawingTool::Plus, true, {9, 1}, CURSOR_WHITE},
    {"OuterRingLeftIsBlack", 0, IDrawingTool::Plus, true, {0, 9}, CURSOR_BLACK},
    {"CornerIsClear", 0, IDrawingTool::Plus, true, {1, 1}, CURSOR_CLEAR},
    {"PlusCentreIsWhite", 0, IDrawingTool::Plus, true, {9, 9}, CURSOR_WHITE},
    {"PlusEndsAtFive", 0, IDrawingTool::Plus, true, {9, 5}, CURSOR_WHITE},
    {"PlusEndsAtThirteen", 0, IDrawingTool::Plus, true, {13, 9}, CURSOR_WHITE},
    {"PlusHasABlackEdge", 0, IDrawingTool::Plus, true, {8, 7}, CURSOR_BLACK},
    {"MinusHasNoUpright", 0, IDrawingTool::Minus, true, {9, 6}, CURSOR_CLEAR},
    {"MinusHasTheBar", 0, IDrawingTool::Minus, true, {6, 9}, CURSOR_WHITE},
    {"NoSmoothingNoInnerRing", 0, IDrawingTool::Plain, true, {9, 3}, CURSOR_CLEAR},
    {"SmoothingInnerWhiteRing", 50, IDrawingTool::Plain, true, {9, 3}, CURSOR_WHITE},
    {"SmoothingInnerBlackRing", 50, IDrawingTool::Plain, true, {9, 4}, CURSOR_BLACK},
    {"NoBrushNoRing", 0, IDrawingTool::Plus, false, {9, 0}, CURSOR_CLEAR},
    {"NoBrushKeepsTheMark", 0, IDrawingTool::Plus, false, {9, 9}, CURSOR_WHITE},
};

TEST_P(DrawingToolCursorPixels, PaintsThePixel)
{
    SetBrush(20, GetParam().smooth);
    const QImage image = Cursor(GetParam().type, GetParam().withBrush);
    ASSERT_EQ(image.size(), QSize(20, 20));
    EXPECT_EQ(image.pixel(GetParam().pixel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, DrawingToolCursorPixels, ::testing::ValuesIn(CURSOR_PIXEL_ROWS), Testing::RowName());

TEST_F(DrawingToolCursor, PlainWithoutBrushIsFullyTransparent)
{
    const QImage image = Cursor(IDrawingTool::Plain, false);
    ASSERT_EQ(image.size(), QSize(20, 20));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST_F(DrawingToolCursor, TheSideFollowsZoomAndScale)
{
    view.setTransform(QTransform::fromScale(2.0, 2.0));
    EXPECT_EQ(tool->GetCursorImage(1.5, IDrawingTool::Plus, true).size(), QSize(60, 60));
}

TEST_F(DrawingToolCursor, EqualKeysRenderOnceAndEveryChangedKeyRendersAgain)
{
    tool->setTypedCursor(IDrawingTool::Plus, true);
    tool->setTypedCursor(IDrawingTool::Plus, true);
    EXPECT_EQ(tool->renders, 1);

    SetBrush(30, 0);
    tool->setTypedCursor(IDrawingTool::Plus, true);
    SetBrush(30, 10);
    tool->setTypedCursor(IDrawingTool::Plus, true);
    tool->setTypedCursor(IDrawingTool::Plus, false);
    tool->setTypedCursor(IDrawingTool::Minus, false);
    EXPECT_EQ(tool->renders, 5);
    EXPECT_EQ(view.viewport()->cursor().pixmap().size(), QSize(30, 30));
}

TEST_F(DrawingToolCursor, ABrushPreviewDoesNotLeaveAStaleTypedCursor)
{
    tool->setTypedCursor(IDrawingTool::Plus, true);
    SetBrush(40, 0);
    EXPECT_EQ(tool->GetCursorImage(1.0, IDrawingTool::None, true).size(), QSize(40, 40));

    tool->setTypedCursor(IDrawingTool::Plus, true);

    EXPECT_EQ(view.viewport()->cursor().pixmap().size(), QSize(40, 40));
}

TEST_F(DrawingToolCursor, InDragModeTheHandCursorStays)
{
    view.setDragMode(QGraphicsView::ScrollHandDrag);
    const Qt::CursorShape before = view.viewport()->cursor().shape();

    tool->setTypedCursor(IDrawingTool::Plus, true);
    tool->UpdateCursorImpl(QCursor(Qt::CrossCursor));

    EXPECT_EQ(view.viewport()->cursor().shape(), before);
    EXPECT_EQ(tool->renders, 0);
}

TEST_F(DrawingToolCursor, AShapeCursorIsSetUnchanged)
{
    tool->UpdateCursorImpl(QCursor(Qt::CrossCursor));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(DrawingToolCursor, WithoutABrushTheCursorFailsAndStaysAsItWas)
{
    tool->UpdateCursorImpl(QCursor(Qt::CrossCursor));
    drawer->ClearBrush();

    try {
        tool->setTypedCursor(IDrawingTool::Plus, true);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Brush is not configured! Settings are not available.\n", 0), 0u);
    }
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(DrawingToolCursor, ADeletedToolLeavesNoMouseTracking)
{
    tool->SetMouseTracking(true);
    ASSERT_TRUE(view.viewport()->testAttribute(Qt::WA_MouseTracking));

    tool.reset();

    EXPECT_FALSE(view.testAttribute(Qt::WA_MouseTracking));
    EXPECT_FALSE(view.viewport()->testAttribute(Qt::WA_MouseTracking));
}

TEST_F(DrawingToolCursor, TheDefaultHandlersLeaveTheirEventsToTheView)
{
    QEvent leave(QEvent::Leave);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(tool->HandleLeaveEvent(&leave));
    EXPECT_FALSE(tool->HandleKeyReleaseEvent(&release));
    EXPECT_FALSE(tool->HandleContextMenuEvent(nullptr));
    EXPECT_FALSE(tool->NeedDiscardChanges());
}

// ---- The empty tool ------------------------------------------------------

/// The view as the workspace's: a consumed event does not reach the scene.
class EmptyToolView : public Testing::ToolTestView
{
public:
    EmptyToolView() : ToolTestView(400, 300, 1.0, QSize(400, 300)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!tool->HandleMousePressEvent(event))
            QGraphicsView::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!tool->HandleMouseDoubleClickEvent(event))
            ++passedOn;
    }

public:
    int passedOn = 0;
};

TEST(DrawingToolEmptyTest, APressReachesNoItemWhileADoubleClickGoesToTheView)
{
    EmptyToolView view;
    auto* item = view.scene.addRect(50, 50, 100, 100);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    view.tool = Glimmora::DrawingToolEmpty::Create(view, new Testing::FakeCoreDrawer(400, 300));

    QMouseEvent press = Testing::ToolMouseEvent(QEvent::MouseButtonPress, {100, 100});
    QApplication::sendEvent(view.viewport(), &press);
    EXPECT_FALSE(item->isSelected());

    QMouseEvent doubleClick = Testing::ToolMouseEvent(QEvent::MouseButtonDblClick, {100, 100});
    QApplication::sendEvent(view.viewport(), &doubleClick);
    EXPECT_EQ(view.passedOn, 1);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(DrawingToolEmptyTest, ADerivedToolStillConsumesMovesAndReleases)
{
    struct PressOnly : Glimmora::DrawingToolEmpty
    {
        PressOnly(QGraphicsView& view) : DrawingToolEmpty(view, new Testing::FakeCoreDrawer(10, 10)) {}
        bool HandleMousePressEvent(QMouseEvent*) override { return false; }
    };
    Testing::ToolTestView view(10, 10, 1.0, QSize(10, 10));
    boost::intrusive_ptr<IDrawingTool> tool(new PressOnly(view));
    QMouseEvent move = Testing::ToolMouseEvent(QEvent::MouseMove, {1, 1});
    QMouseEvent release = Testing::ToolMouseEvent(QEvent::MouseButtonRelease, {1, 1});
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);

    EXPECT_FALSE(tool->HandleMousePressEvent(&move));
    EXPECT_TRUE(tool->HandleMouseMoveEvent(&move));
    EXPECT_TRUE(tool->HandleMouseReleaseEvent(&release));
    EXPECT_FALSE(tool->HandleKeyPressEvent(&key));
    EXPECT_FALSE(tool->NeedDiscardChanges());
}

TEST(DrawingToolEmptyTest, UpdateCursorKeepsTheDragCursor)
{
    Testing::ToolTestView view(10, 10, 1.0, QSize(10, 10));
    boost::intrusive_ptr<IDrawingTool> tool =
        Glimmora::DrawingToolEmpty::Create(view, new Testing::FakeCoreDrawer(10, 10));
    view.viewport()->setCursor(Qt::ClosedHandCursor);
    view.setDragMode(QGraphicsView::ScrollHandDrag);
    view.viewport()->setCursor(Qt::ClosedHandCursor);

    tool->updateCursor();

    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ClosedHandCursor);
}

} // namespace
