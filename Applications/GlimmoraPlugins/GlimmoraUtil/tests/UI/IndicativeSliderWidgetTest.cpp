#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IndicativeSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushWindow.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

/// A brush tool whose outline is a filled square of the side the test sets.
class OutlineTool : public DrawingToolEmpty
{
public:
    OutlineTool(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
        : DrawingToolEmpty(view, drawer)
    {
    }

    QPixmap GetCursorImage(double scale, CursorType type, bool withBrush) const override
    {
        asked.push_back({scale, type, withBrush});
        if (side == 0)
            throw std::logic_error("Brush is not configured! Settings are not available.");
        QPixmap outline(side, side);
        outline.fill(Qt::white);
        return outline;
    }

    struct Request
    {
        double scale;
        CursorType type;
        bool withBrush;
    };
    int side = 30;
    mutable std::vector<Request> asked;
};

/// The canvas's side of REQUEST_CURRENT_DRAWING_TOOL; no tool, no answer.
class OutlineToolHolder : public QObject
{
    Q_OBJECT

public:
    OutlineToolHolder()
    {
        Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
                                                 SLOT(OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool&)), false);
    }

    boost::intrusive_ptr<OutlineTool> tool;

public slots:
    void OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request)
    {
        if (tool)
            request.SetDrawingTool(*tool);
    }
};

/// Moves the slider as the user's drag does.
class DraggedSlider : public IndicativeSliderWidget
{
public:
    using IndicativeSliderWidget::IndicativeSliderWidget;
    void Drag(int value)
    {
        ApplySliderValue(value);
        // The request for the tool is queued behind the change.
        QCoreApplication::processEvents();
    }
};

class IndicativeSliderTest : public ::testing::Test
{
protected:
    IndicativeSliderTest() : view(400, 300, 1.0, QSize(400, 300)), drawer(new Testing::FakeCoreDrawer(400, 300))
    {
        holder.tool = new OutlineTool(view, drawer);
        panel.setGeometry(300, 200, 300, 80);
        slider = new DraggedSlider(&panel);
        slider->setObjectName("BrushSize");
        slider->SetConstraint(1, 100).SetValue(10);
        slider->setGeometry(20, 10, 260, 60);
        panel.show();
    }

    BrushWindow& Window() const { return *slider->GetBrushWindow(); }

    Testing::ToolTestView view;
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer;
    OutlineToolHolder holder;
    QWidget panel;
    DraggedSlider* slider = nullptr;
};

TEST_F(IndicativeSliderTest, ADragShowsTheBrushOutlineLeftOfTheSlider)
{
    holder.tool->side = 44;
    slider->Drag(40);

    ASSERT_TRUE(Window().isVisible());
    ASSERT_EQ(holder.tool->asked.size(), 1u);
    EXPECT_EQ(holder.tool->asked[0].scale, 1.0);
    EXPECT_EQ(holder.tool->asked[0].type, IDrawingTool::None);
    EXPECT_TRUE(holder.tool->asked[0].withBrush);
    EXPECT_EQ(Window().GetLabel()->pixmap(Qt::ReturnByValue).size(), QSize(44, 44));
    const QPoint sliderCorner = slider->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(
        Window().pos() + Window().rect().center(),
        QPoint(sliderCorner.x() - IndicativeSliderWidget::WINDOW_OFFSET, sliderCorner.y() + slider->height() / 2));
}

TEST_F(IndicativeSliderTest, EachChangeRestartsTheHideTimer)
{
    slider->Drag(20);
    QTest::qWait(IndicativeSliderWidget::HIDE_MILLISECONDS / 2);
    slider->Drag(30);
    QElapsedTimer sinceLastChange;
    sinceLastChange.start();
    QTest::qWait(IndicativeSliderWidget::HIDE_MILLISECONDS / 2 + 100);
    EXPECT_FALSE(Window().IsFading()) << "the first change's timer was restarted by the second";

    ASSERT_TRUE(QTest::qWaitFor([&] { return Window().IsFading(); }, 3 * IndicativeSliderWidget::HIDE_MILLISECONDS));
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(sinceLastChange.elapsed(), IndicativeSliderWidget::HIDE_MILLISECONDS * 95 / 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Window().isVisible(); }, BrushWindow::FADE_MILLISECONDS + 2000));
}

TEST_F(IndicativeSliderTest, LeavingTheSliderFadesAVisibleWindowAtOnce)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(slider, &leave);
    EXPECT_FALSE(Window().isVisible()) << "a hidden window stays hidden";
    EXPECT_FALSE(Window().IsFading());

    slider->Drag(50);
    ASSERT_TRUE(Window().isVisible());
    QCoreApplication::sendEvent(slider, &leave);
    EXPECT_TRUE(Window().IsFading());
}

TEST_F(IndicativeSliderTest, WithoutACurrentToolNoWindowShows)
{
    holder.tool.reset();

    slider->Drag(60);

    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(slider->GetValue(), 60);
}

TEST_F(IndicativeSliderTest, AToolWithoutABrushShowsNoWindow)
{
    holder.tool->side = 0;

    EXPECT_NO_THROW(slider->Drag(70));

    EXPECT_EQ(holder.tool->asked.size(), 1u);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace

#include "IndicativeSliderWidgetTest.moc"
