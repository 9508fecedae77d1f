#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolCropBase.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/CropToolSample.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include "TestSupport/Basics/RowName.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using Glimmora::AreaPlace;

namespace {

/// A crop tool that counts its crops and records the areas it reports.
class RecordingCropTool : public Glimmora::DrawingToolCropBase
{
public:
    RecordingCropTool(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
        : DrawingToolCropBase(view, std::move(drawer))
    {
        connect(this, &DrawingToolCropBase::areaChanged, [this](const QRect& area) { areas.push_back(area); });
    }

    using DrawingToolCropBase::HandleKeyPressEvent;
    using DrawingToolCropBase::HandlePaintEvent;
    using DrawingToolFrame::AreaForMousePosition;
    using DrawingToolFrame::ChangeAreaInternal;
    using DrawingToolFrame::firstPoint;
    using DrawingToolFrame::GetFrameArea;
    using DrawingToolFrame::GetFrameAreaF;
    using DrawingToolFrame::ratio;
    using DrawingToolFrame::RotateFrameInternal;
    using DrawingToolFrame::secondPoint;
    using DrawingToolFrame::SetFrameArea;
    using DrawingToolFrame::SetVisible;
    using DrawingToolFrame::state;
    using DrawingToolFrame::UpdateKeepRatio;

    void ApplyCrop() override { ++crops; }

    int crops = 0;
    std::vector<QRect> areas;
};

/// Sends the panel's ends of the crop messages.
class CropPanelEnd : public QObject
{
    Q_OBJECT

public:
    CropPanelEnd()
    {
        using Ids = Glimmora::GlimmoraCropBase::IObjectsConnectorID;
        Util::ObjectsConnector::registerEmitter(Ids::CROP_APPLY, this, SIGNAL(apply()), false);
        Util::ObjectsConnector::registerEmitter(Ids::CROP_AREA_CHANGED, this, SIGNAL(area(const QRect&)), false);
    }

signals:
    void apply();
    void area(const QRect& rect);
};

/// A 4000 x 3000 image shown at a tenth: viewport (x, y) is scene (10x, 10y).
class FrameToolTest : public ::testing::Test
{
protected:
    FrameToolTest() : view(4000, 3000, 0.1, QSize(400, 300)), drawer(new Testing::FakeCoreDrawer(4000, 3000))
    {
        tool = new RecordingCropTool(view, drawer);
        view.tool = tool;
    }

    void Drag(QPoint from, QPoint to)
    {
        QMouseEvent press = Testing::ToolMouseEvent(QEvent::MouseButtonPress, from);
        QMouseEvent move = Testing::ToolMouseEvent(QEvent::MouseMove, to);
        QMouseEvent release = Testing::ToolMouseEvent(QEvent::MouseButtonRelease, to);
        tool->HandleMousePressEvent(&press);
        tool->HandleMouseMoveEvent(&move);
        tool->HandleMouseReleaseEvent(&release);
    }

    bool Key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        return tool->HandleKeyPressEvent(&event);
    }

    Testing::ToolTestView view;
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer;
    boost::intrusive_ptr<RecordingCropTool> tool;
};

TEST_F(FrameToolTest, ACropToolStartsOverTheWholeImage)
{
    EXPECT_EQ(tool->firstPoint, QPointF(0, 0));
    EXPECT_EQ(tool->secondPoint, QPointF(4000, 3000));
    EXPECT_EQ(tool->GetFrameArea(), QRect(0, 0, 4000, 3000));
    EXPECT_TRUE(tool->areas.empty()) << "the first frame is set before the panel listens";
}

TEST_F(FrameToolTest, APressInsideAFullFrameStartsANewFrame)
{
    QMouseEvent press = Testing::ToolMouseEvent(QEvent::MouseButtonPress, {100, 100});
    EXPECT_TRUE(tool->HandleMousePressEvent(&press));
    EXPECT_EQ(tool->state, Glimmora::DrawingToolFrame::Drawing);
    EXPECT_EQ(tool->firstPoint, QPointF(1000, 1000));
}

TEST_F(FrameToolTest, ADragPastTheRightEdgeEndsAtTheEdge)
{
    Drag({100, 100}, {450, 200});
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(1000, 1000, 3000, 1000));
    EXPECT_EQ(tool->state, Glimmora::DrawingToolFrame::Idle);
    ASSERT_FALSE(tool->areas.empty());
    EXPECT_EQ(tool->areas.back(), QRect(1000, 1000, 3000, 1000));
}

TEST_F(FrameToolTest, AReleaseOrdersTheCornersOfAFrameDrawnBackwards)
{
    Drag({300, 200}, {100, 100});
    EXPECT_EQ(tool->firstPoint, QPointF(1000, 1000));
    EXPECT_EQ(tool->secondPoint, QPointF(3000, 2000));
}

TEST_F(FrameToolTest, TheRightHandlePastTheLeftEdgeGivesWidthZero)
{
    tool->SetFrameArea(QRectF(1000, 1000, 1000, 1000));
    Drag({200, 150}, {50, 150});
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(1000, 1000, 0, 1000));
}

TEST_F(FrameToolTest, WithRatioTwoTheBottomRightHandleWidensTwiceItsDrop)
{
    tool->SetFrameArea(QRectF(1000, 1000, 1000, 500));
    tool->UpdateKeepRatio(true);
    ASSERT_FLOAT_EQ(tool->ratio, 2.0f);
    Drag({200, 150}, {200, 160});
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(1000, 1000, 1200, 600));
}

TEST_F(FrameToolTest, WithTheRatioKeptTheImageEdgeCutsTheHeightBack)
{
    tool->SetFrameArea(QRectF(2000, 1000, 1000, 500));
    tool->UpdateKeepRatio(true);
    Drag({300, 150}, {300, 250});
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(2000, 1000, 2000, 1000));
}

TEST_F(FrameToolTest, AMoveIntoTheCornerStopsAtTheOrigin)
{
    tool->SetFrameArea(QRectF(1000, 1000, 1000, 1000));
    Drag({150, 150}, {0, 0});
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(0, 0, 1000, 1000));
}

TEST_F(FrameToolTest, ATypedWidthAloneKeepsPositionAndHeight)
{
    tool->SetFrameArea(QRectF(1000, 1000, 1000, 800));
    tool->ChangeAreaInternal(QRect(1000, 1000, 500, 0));
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(1000, 1000, 500, 800));
}

TEST_F(FrameToolTest, ATypedSizeTooFarRightIsMovedBackIn)
{
    tool->ChangeAreaInternal(QRect(3500, 100, 1000, 500));
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(3000, 100, 1000, 500));
}

TEST_F(FrameToolTest, ThePanelsSizeArrivesOnTheConnectorAndItsApplyCropsOnce)
{
    CropPanelEnd panel;
    emit panel.area(QRect(100, 200, 300, 400));
    EXPECT_EQ(tool->GetFrameAreaF(), QRectF(100, 200, 300, 400));
    emit panel.apply();
    EXPECT_EQ(tool->crops, 1);
}

struct FrameRotationRow
{
    const char* name;
    bool keepRatio;
    QRectF expected;
};

class FrameToolRotation : public FrameToolTest, public ::testing::WithParamInterface<FrameRotationRow>
{};

TEST_P(FrameToolRotation, TurnsAboutTheCentreInsideTheImage)
{
    drawer->SetSize(1000, 300);
    tool->SetFrameArea(QRectF(100, 50, 400, 200));
    tool->UpdateKeepRatio(GetParam().keepRatio);
    tool->RotateFrameInternal();
    EXPECT_EQ(tool->GetFrameAreaF(), GetParam().expected);
}

const FrameRotationRow FRAME_ROTATION_ROWS[] = {
    {"Free", false, QRectF(200, 0, 200, 300)},
    {"KeepingTheRatio", true, QRectF(200, 0, 150, 300)},
};

INSTANTIATE_TEST_SUITE_P(Rows, FrameToolRotation, ::testing::ValuesIn(FRAME_ROTATION_ROWS), Testing::RowName());

struct FrameKeyRow
{
    const char* name;
    QRectF frame;
    int key;
    bool consumed;
    QRectF expected;
};

class FrameToolKeys : public FrameToolTest, public ::testing::WithParamInterface<FrameKeyRow>
{};

TEST_P(FrameToolKeys, NudgesByOnePixelInsideTheImage)
{
    tool->SetFrameArea(GetParam().frame);
    EXPECT_EQ(Key(GetParam().key), GetParam().consumed);
    EXPECT_EQ(tool->GetFrameAreaF(), GetParam().expected);
}

const FrameKeyRow FRAME_KEY_ROWS[] = {
    {"UpAtTheTopDoesNothing", QRectF(10, 0, 100, 100), Qt::Key_Up, false, QRectF(10, 0, 100, 100)},
    {"LeftMoves", QRectF(10, 0, 100, 100), Qt::Key_Left, true, QRectF(9, 0, 100, 100)},
    {"RightAtTheEdgeDoesNothing", QRectF(3900, 10, 100, 100), Qt::Key_Right, false, QRectF(3900, 10, 100, 100)},
    {"DownMoves", QRectF(10, 10, 100, 100), Qt::Key_Down, true, QRectF(10, 11, 100, 100)},
    {"OtherKeysPass", QRectF(10, 10, 100, 100), Qt::Key_A, false, QRectF(10, 10, 100, 100)},
};

INSTANTIATE_TEST_SUITE_P(Rows, FrameToolKeys, ::testing::ValuesIn(FRAME_KEY_ROWS), Testing::RowName());

TEST_F(FrameToolTest, ReturnAndEnterCropOnceEach)
{
    EXPECT_TRUE(Key(Qt::Key_Return));
    EXPECT_TRUE(Key(Qt::Key_Enter));
    EXPECT_EQ(tool->crops, 2);
}

struct FrameHitRow
{
    const char* name;
    QPoint point;
    AreaPlace expected;
};

class FrameToolHits : public FrameToolTest, public ::testing::WithParamInterface<FrameHitRow>
{};

// The frame (1000, 1000)-(3000, 2000) is (100, 100)-(300, 200) in the viewport.
TEST_P(FrameToolHits, FindsThePlace)
{
    tool->SetFrameArea(QRectF(1000, 1000, 2000, 1000));
    EXPECT_EQ(tool->AreaForMousePosition(GetParam().point), GetParam().expected);
}

const FrameHitRow FRAME_HIT_ROWS[] = {
    {"FourBelowTheTopIsTop", {200, 104}, Glimmora::AreaPlace::Top},
    {"FiveBelowTheTopIsInside", {200, 105}, Glimmora::AreaPlace::Inside},
    {"FourAboveTheTopIsTop", {200, 96}, Glimmora::AreaPlace::Top},
    {"FiveAboveTheTopIsOutside", {200, 95}, Glimmora::AreaPlace::Outside},
    {"NearTheRightSide", {303, 150}, Glimmora::AreaPlace::Right},
    {"NearTheBottomSide", {200, 197}, Glimmora::AreaPlace::Bottom},
    {"NearTheLeftSide", {97, 150}, Glimmora::AreaPlace::Left},
    {"ACornerBeatsItsSide", {103, 103}, Glimmora::AreaPlace::TopLeft},
    {"ManhattanSixIsTheCorner", {304, 198}, Glimmora::AreaPlace::BottomRight},
    {"TopRight", {298, 102}, Glimmora::AreaPlace::TopRight},
    {"BottomLeft", {101, 204}, Glimmora::AreaPlace::BottomLeft},
    {"FarAway", {20, 20}, Glimmora::AreaPlace::Outside},
};

INSTANTIATE_TEST_SUITE_P(Rows, FrameToolHits, ::testing::ValuesIn(FRAME_HIT_ROWS), Testing::RowName());

TEST_F(FrameToolTest, AHiddenFrameIsNeverHit)
{
    tool->SetFrameArea(QRectF(1000, 1000, 2000, 1000));
    tool->SetVisible(false);
    EXPECT_EQ(tool->AreaForMousePosition({200, 150}), Glimmora::AreaPlace::Outside);
    EXPECT_EQ(tool->AreaForMousePosition({100, 100}), Glimmora::AreaPlace::Outside);
}

// ---- Painting ------------------------------------------------------------

const QRgb FRAME_PICTURE = qRgb(200, 120, 40);

QImage FramePaintedOver(RecordingCropTool& tool, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(FRAME_PICTURE);
    tool.HandlePaintEvent(nullptr, &image);
    return image;
}

bool FrameColourNear(QRgb pixel, int r, int g, int b)
{
    return std::abs(qRed(pixel) - r) <= 1 && std::abs(qGreen(pixel) - g) <= 1 && std::abs(qBlue(pixel) - b) <= 1;
}

TEST_F(FrameToolTest, PaintsTheDimmedOutsideTheBorderAndTheGrid)
{
    tool->SetFrameArea(QRectF(1000, 1000, 2000, 1000));
    const QImage image = FramePaintedOver(*tool, QSize(400, 300));

    // (56, 56, 56) at alpha 153 over the picture.
    const auto dimmed = [](int channel) { return int(std::lround(56 * 0.6 + channel * 0.4)); };
    EXPECT_TRUE(FrameColourNear(image.pixel(20, 20), dimmed(200), dimmed(120), dimmed(40)))
        << std::hex << image.pixel(20, 20);
    EXPECT_EQ(image.pixel(150, 150), FRAME_PICTURE) << "inside is not dimmed";
    // The light dash runs inside the dark one along the top border.
    bool light = false;
    for (int x = 120; x < 280; ++x)
        light = light || image.pixel(x, 100) == qRgb(210, 210, 210);
    EXPECT_TRUE(light);
    // The thirds of the 201 x 101 box: x = 100 + 201 / 3 - 1 = 166 and
    // y = 100 + 101 / 3 - 1 = 132.
    bool gridX = false, gridY = false;
    for (int y = 110; y < 130; ++y)
        gridX = gridX || image.pixel(166, y) == qRgb(255, 255, 255);
    for (int x = 110; x < 160; ++x)
        gridY = gridY || image.pixel(x, 132) == qRgb(255, 255, 255);
    EXPECT_TRUE(gridX);
    EXPECT_TRUE(gridY);
}

TEST_F(FrameToolTest, WhileDrawingTheOutsideIsNotDimmed)
{
    QMouseEvent press = Testing::ToolMouseEvent(QEvent::MouseButtonPress, {100, 100});
    QMouseEvent move = Testing::ToolMouseEvent(QEvent::MouseMove, {300, 200});
    tool->HandleMousePressEvent(&press);
    tool->HandleMouseMoveEvent(&move);
    EXPECT_EQ(FramePaintedOver(*tool, QSize(400, 300)).pixel(20, 20), FRAME_PICTURE);
}

struct FrameGridRow
{
    const char* name;
    int side;
    bool grid;
};

class FrameToolGrid : public FrameToolTest, public ::testing::WithParamInterface<FrameGridRow>
{};

TEST_P(FrameToolGrid, ShowsTheThirdsOnlyOnABoxAbove32Pixels)
{
    // At zoom 1 a frame of side s has a viewport box of side s.
    view.setTransform(QTransform());
    tool->SetFrameArea(QRectF(100, 100, GetParam().side, GetParam().side));
    tool->SetVisible(false);
    const QImage image = FramePaintedOver(*tool, QSize(400, 300));
    bool white = false;
    for (int y = 100; y < 100 + GetParam().side; ++y)
        for (int x = 100; x < 100 + GetParam().side; ++x)
            white = white || image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, GetParam().grid);
}

const FrameGridRow FRAME_GRID_ROWS[] = {
    // The box of a frame of side s spans s + 1 viewport pixels.
    {"Box32HasNone", 31, false},
    {"Box33Has", 32, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, FrameToolGrid, ::testing::ValuesIn(FRAME_GRID_ROWS), Testing::RowName());

TEST(CropToolOnScreenTest, TheViewShowsTheDimmedOutsideTheDashAndTheGrid)
{
    Testing::CropToolSample sample;
    const QImage shown = sample.view.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(400, 300));

    // (56, 56, 56) at alpha 153 over the gradient's left end (150, 150, 150).
    const int dimmed = int(std::lround(56 * 0.6 + 150 * 0.4));
    EXPECT_TRUE(FrameColourNear(shown.pixel(0, 150), dimmed, dimmed, dimmed)) << std::hex << shown.pixel(0, 150);
    EXPECT_FALSE(FrameColourNear(shown.pixel(150, 150), dimmed, dimmed, dimmed));
    bool light = false;
    for (int x = 120; x < 280; ++x)
        light = light || shown.pixel(x, 75) == qRgb(210, 210, 210);
    EXPECT_TRUE(light);
    // The first vertical third of the 201 x 151 box: x = 100 + 67 - 1.
    bool grid = false;
    for (int y = 90; y < 210; ++y)
        grid = grid || shown.pixel(166, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(grid);
}

} // namespace

#include "DrawingToolFrameTest.moc"
