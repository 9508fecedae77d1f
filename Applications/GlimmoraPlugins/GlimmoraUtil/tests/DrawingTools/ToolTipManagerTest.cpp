#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolTipManager.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolTipManagerUser.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidget.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScalableView.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"
#include "ZQtUtil/ObjectsConnector.h"
#include "ZQtUtil/SpontaneousDialog.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class ManagedTipProvider : public IToolTipProvider
{
public:
    explicit ManagedTipProvider(std::string name) : m_name(std::move(name)) {}
    QString GetText() override { return "Drag a corner to crop."; }
    std::string GetName() override { return m_name; }
    ShowType GetShowType() override { return Always; }

private:
    std::string m_name;
};

IToolTip::Init ManagedTip(const std::string& name)
{
    IToolTip::Init init(std::make_shared<ManagedTipProvider>(name));
    init.hideDelay = 0;
    return init;
}

/// A canvas view that counts the wheel events handed to it.
class WheelCountingView : public QWidget, public IScalableView
{
public:
    void ScaleToFit(bool) override {}
    void ScaleToPercent(double) override {}
    double GetCurrentScalePercent() const override { return 100.0; }
    ScalePolicy CanScale() const override { return NoScale; }
    bool SetRestrictionForScale(ScalePolicy, double) override { return false; }
    double GetRestrictionForScale(ScalePolicy) const override { return -1.0; }
    void SetScaleStep(double) override {}
    double GetScaleStep() const override { return 1.0; }
    void SetDragMode(bool) override {}
    void EnableDragTip(bool) override {}
    ScalableViewEmitter* GetEmitter() const override { return nullptr; }
    QRectF GetSceneRect() const override { return {}; }
    QRect GetViewRect() const override { return rect(); }
    void HandleWheelEvent(QWheelEvent*) override { ++wheels; }

    int wheels = 0;
};

/// Counts the wheel events that reach the object it watches.
class WheelCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++wheels;
        return false;
    }
    int wheels = 0;
};

// The host view, visible in an active window, as the tips require.
class ToolTipManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.setGeometry(100, 100, 600, 400);
        view.show();
        Util::SpontaneousDialog::SetMainWindow(&view);
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    }

    void TearDown() override { Util::SpontaneousDialog::SetMainWindow(nullptr); }

    /// The tips alive once deferred deletions ran.
    QList<InfoTipWidget*> LiveTips()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChildren<InfoTipWidget*>();
    }

    WheelCountingView view;
    ToolTipManager manager{&view};
};

TEST_F(ToolTipManagerTest, TwoRequestsLeaveExactlyOneTip)
{
    manager.showToolTip(ManagedTip("first"));
    QPointer<InfoTipWidget> first = manager.GetCurrentTip();
    manager.showToolTip(ManagedTip("second"));

    const QList<InfoTipWidget*> tips = LiveTips();
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips.front(), manager.GetCurrentTip());
    EXPECT_TRUE(tips.front()->isVisible());
}

TEST_F(ToolTipManagerTest, ANullProviderOnlyRemovesTheTip)
{
    manager.showToolTip(ManagedTip("removed"));

    manager.showToolTip(IToolTip::Init());

    EXPECT_TRUE(LiveTips().isEmpty());
    EXPECT_EQ(manager.GetCurrentTip(), nullptr);
}

TEST_F(ToolTipManagerTest, SwitchedOffItIgnoresRequestsAndKeepsTheOldTipHidden)
{
    manager.showToolTip(ManagedTip("before"));
    InfoTipWidget* before = manager.GetCurrentTip();
    ASSERT_TRUE(before->isVisible());

    manager.setEnabled(false);
    manager.showToolTip(ManagedTip("ignored"));

    EXPECT_FALSE(manager.isEnabled());
    EXPECT_EQ(LiveTips(), QList<InfoTipWidget*>{before});
    EXPECT_FALSE(before->isVisible());

    manager.setEnabled(true);
    manager.showToolTip(ManagedTip("after"));
    EXPECT_EQ(LiveTips().size(), 1);
    EXPECT_NE(manager.GetCurrentTip(), before);
}

TEST_F(ToolTipManagerTest, TheWheelOverATipZoomsTheViewAndStillReachesTheTip)
{
    manager.showToolTip(ManagedTip("wheel"));
    InfoTipWidget* tip = manager.GetCurrentTip();
    WheelCounter counter;
    tip->installEventFilter(&counter);
    // Installing again puts the manager first, so the counter sees what the
    // manager lets through.
    tip->installEventFilter(&manager);
    QWheelEvent wheel(QPointF(5, 5), QPointF(tip->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);

    QApplication::sendEvent(tip, &wheel);

    EXPECT_EQ(view.wheels, 1);
    EXPECT_EQ(counter.wheels, 1);
}

TEST_F(ToolTipManagerTest, TheTipGoesOnTheHostUnlessTheRequestNamesATarget)
{
    QWidget* button = new QWidget(&view);
    button->setGeometry(10, 10, 40, 20);
    button->show();

    manager.showToolTip(ManagedTip("host"));
    EXPECT_EQ(manager.GetCurrentTip()->parentWidget(), &view);

    IToolTip::Init onButton = ManagedTip("button");
    onButton.target = button;
    manager.showToolTip(onButton);
    EXPECT_EQ(manager.GetCurrentTip()->parentWidget(), button);
}

/// The workspace view's side of GET_INFOTIP_MANAGER.
class ToolTipManagerOwner : public QObject
{
    Q_OBJECT

public:
    explicit ToolTipManagerOwner(IToolTip* manager) : manager(manager)
    {
        Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::GET_INFOTIP_MANAGER, this,
                                                 SLOT(OnGetToolTipManager(IToolTip*&)), false);
    }

    IToolTip* manager;
    int asked = 0;

public slots:
    void OnGetToolTipManager(IToolTip*& answer)
    {
        ++asked;
        answer = manager;
    }
};

class ToolTipManagerClient : public ToolTipManagerUser
{
public:
    using ToolTipManagerUser::GetToolTipManager;
};

TEST(ToolTipManagerUserTest, AsksTheViewOnceAndKeepsTheAnswer)
{
    QWidget host;
    ToolTipManager manager(&host);
    ToolTipManagerClient client;
    EXPECT_EQ(client.GetToolTipManager(), nullptr) << "no view answers yet";

    ToolTipManagerOwner owner(&manager);
    EXPECT_EQ(client.GetToolTipManager(), &manager);
    EXPECT_EQ(client.GetToolTipManager(), &manager);
    EXPECT_EQ(owner.asked, 1);
}

} // namespace

#include "ToolTipManagerTest.moc"
