#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DragTipController.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropDownTip.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DropFrame.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/IDragAndDrop.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class ScriptedDrops : public IDragAndDrop
{
public:
    bool enters = true;
    bool accepts = true;
    int drops = 0;
    bool DragEnter(const QMimeData*) override { return enters; }
    bool Drop(const QMimeData*) override
    {
        ++drops;
        return accepts;
    }
};

class HoverFrame : public DropFrame
{
public:
    std::vector<bool> hovers;

protected:
    void SetDropHover(bool hover) override { hovers.push_back(hover); }
};

struct FrameDropOutcome
{
    bool entered;
    bool dropped;
};

FrameDropOutcome DragAndDropOnto(DropFrame& frame)
{
    QMimeData data;
    data.setText("http://h/a.jpg");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QCoreApplication::sendEvent(&frame, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(&frame, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

TEST(DropFrame, WithoutAHandlerEveryDragEntersButNoDropIsAccepted)
{
    HoverFrame frame;
    frame.setAcceptDrops(true);
    const FrameDropOutcome outcome = DragAndDropOnto(frame);
    EXPECT_TRUE(outcome.entered);
    EXPECT_FALSE(outcome.dropped);
    EXPECT_EQ(frame.hovers, (std::vector<bool>{true, false}));
}

TEST(DropFrame, AsksItsHandler)
{
    ScriptedDrops handler;
    HoverFrame frame;
    frame.setAcceptDrops(true);
    frame.SetDragAndDrop(&handler);
    FrameDropOutcome outcome = DragAndDropOnto(frame);
    EXPECT_TRUE(outcome.entered);
    EXPECT_TRUE(outcome.dropped);

    handler.enters = false;
    handler.accepts = false;
    frame.hovers.clear();
    outcome = DragAndDropOnto(frame);
    EXPECT_FALSE(outcome.entered);
    EXPECT_FALSE(outcome.dropped);
    // Refused at entry: no hover, and the drop never reaches the handler.
    EXPECT_TRUE(frame.hovers.empty());
    EXPECT_EQ(handler.drops, 1);
}

TEST(DragTipController, StartsEnabledAndCopiesTheFlag)
{
    class Tip : public DragTipController
    {
    public:
        void ShowTip(bool) override {}
    };
    Tip first;
    EXPECT_TRUE(first.IsEnabled());
    first.SetEnabled(false);
    Tip copy(first);
    EXPECT_FALSE(copy.IsEnabled());
}

class DropDownTipTest : public ::testing::Test
{
protected:
    DropDownTipTest()
    {
        window.resize(700, 500);
        canvas = new QWidget(&window);
        // Away from the window's corner, as a canvas under a tool bar lies.
        canvas->setGeometry(20, 30, 600, 400);
        window.show();
    }

    QWidget window;
    QWidget* canvas = nullptr;
};

TEST_F(DropDownTipTest, ShortTipKeepsItsSizeCentredAtTheTopAndHidesAfterItsDelay)
{
    auto* tip = new DropDownTip(canvas);
    tip->ShowHeaderTip("Drag to move", DropDownTip::Short, 5000);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->property("tipStyle").toString(), "short");
    const QSize own = tip->size();
    EXPECT_LT(own.width(), 600);
    EXPECT_EQ(tip->pos(), QPoint(600 / 2 - own.width() / 2, 0));
    EXPECT_FALSE(tip->findChild<QLabel*>("imgLabel")->isVisible());

    canvas->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip->size(), own);
    QTest::qWait(4500);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->isVisible(); }, 1500));
}

TEST_F(DropDownTipTest, FullTipTakesTheParentsGeometryAndFollowsItUntilShownShort)
{
    auto* tip = new DropDownTip(canvas);
    tip->ShowHeaderTip("A long hint that wraps", DropDownTip::WordWrap | DropDownTip::WithImage, 0);
    EXPECT_EQ(tip->property("tipStyle").toString(), "full");
    EXPECT_EQ(tip->geometry(), QRect(0, 0, 600, 400));
    EXPECT_TRUE(tip->findChild<QLabel*>("textLabel")->wordWrap());
    EXPECT_TRUE(tip->findChild<QLabel*>("imgLabel")->isVisible());

    canvas->resize(520, 360);
    EXPECT_EQ(tip->geometry(), QRect(0, 0, 520, 360));

    tip->ShowHeaderTip("Short now", DropDownTip::Short, 0);
    const QSize own = tip->size();
    canvas->resize(600, 400);
    EXPECT_EQ(tip->size(), own);
    EXPECT_TRUE(tip->isVisible());
}

class ResetBus : public QObject
{
    Q_OBJECT

signals:
    void reset();
};

TEST_F(DropDownTipTest, ResettingTheWorkspaceControllerDeletesEveryTip)
{
    ResetBus bus;
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, &bus,
                                            "2reset()", false);
    QPointer<DropDownTip> first = new DropDownTip(canvas);
    QPointer<DropDownTip> second = new DropDownTip(canvas);
    first->ShowHeaderTip("one", DropDownTip::Short, 0);
    emit bus.reset();
    EXPECT_FALSE(first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
}

} // namespace

#include "DropTipsTest.moc"
