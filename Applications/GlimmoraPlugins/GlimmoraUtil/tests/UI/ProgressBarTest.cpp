#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBar.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/CompactProgressBar.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class ProgressWindowsTest : public ::testing::Test
{
protected:
    ProgressWindowsTest()
    {
        parent.setGeometry(120, 90, 800, 600);
        parent.show();
        QTest::qWaitForWindowExposed(&parent);
    }

    template <typename Child>
    static Child* Part(QWidget& window, const char* name)
    {
        return window.findChild<Child*>(QString::fromLatin1(name));
    }

    QWidget parent;
};

} // namespace

TEST_F(ProgressWindowsTest, PercentageReadsTheValue)
{
    ProgressBar bar(&parent);
    bar.OnStarted();
    bar.SetValue(7);
    EXPECT_EQ(Part<QLabel>(bar, "percentLabel")->text(), "7%");
    EXPECT_EQ(Part<QProgressBar>(bar, "progressBar")->value(), 7);
    EXPECT_FALSE(Part<QProgressBar>(bar, "progressBar")->isTextVisible());
    bar.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
}

// Escape only asks the operation to stop; the operation's end closes the window.
TEST_F(ProgressWindowsTest, EscapeRequestsStopAndWindowWaitsForTheEnd)
{
    ProgressBar bar(&parent);
    std::vector<Core::IProgressController::NotifyEvent> finished;
    QObject::connect(&bar, &ProgressBar::progressFinished,
                     [&finished](Core::IProgressController::NotifyEvent event) { finished.push_back(event); });
    const boost::intrusive_ptr<Core::IProgressController> controller = bar.GetProgressController();
    QToolButton* cancel = Part<QToolButton>(bar, "cancelButton");

    bar.OnStarted();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.isModal());
    EXPECT_FALSE(cancel->isEnabled());
    bar.SetValue(0);
    EXPECT_TRUE(cancel->isEnabled());

    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_TRUE(controller->CheckForStop());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_FALSE(cancel->isEnabled());
    bar.SetValue(40);
    EXPECT_FALSE(cancel->isEnabled());

    bar.OnFinished(Core::IProgressController::NOTIFY_CANCELLED);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(finished,
              std::vector<Core::IProgressController::NotifyEvent>{Core::IProgressController::NOTIFY_CANCELLED});
}

TEST_F(ProgressWindowsTest, IndeterminateModeHidesCancelAndPercentage)
{
    ProgressBar bar(&parent);
    bar.OnStarted();
    for (const bool infinite : {true, false}) {
        bar.SetInfiniteProgress(infinite);
        EXPECT_EQ(Part<QFrame>(bar, "cancelButtonFrame")->isHidden(), infinite);
        EXPECT_EQ(Part<QLabel>(bar, "percentLabel")->isHidden(), infinite);
        EXPECT_EQ(Part<QProgressBar>(bar, "progressBar")->maximum(), infinite ? 0 : 100);
    }
    bar.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
}

// The dialog follows the description line as it grows and shrinks.
TEST_F(ProgressWindowsTest, LongerTipMakesTheDialogTaller)
{
    ProgressBar bar(&parent);
    bar.OnStarted();
    const auto describe = [&bar](const QString& text) {
        QMetaObject::invokeMethod(&bar, "OnDescriptionChanged", Q_ARG(QString, text));
        return bar.height();
    };
    const int oneLine = describe("Short tip.");
    const int twoLines = describe(QString("A tip long enough to need more than one line at this width. ").repeated(2));
    EXPECT_GT(twoLines, oneLine);
    EXPECT_EQ(describe("Short tip."), oneLine);
    EXPECT_LE(describe(QString()), oneLine);
    bar.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
}

TEST_F(ProgressWindowsTest, CompactBarSitsAboveTheParentsBottomCentre)
{
    CompactProgressBar bar(&parent);
    bar.OnStarted();
    const QPoint origin = parent.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(bar.pos(), QPoint(origin.x() + 400 - bar.width() / 2, origin.y() + 600 - bar.height() - 24))
        << "parent at " << origin.x() << "," << origin.y();
    bar.SetValue(37);
    EXPECT_EQ(Part<QLabel>(bar, "progressLabel")->text(), "37%");
    bar.OnFinished(Core::IProgressController::NOTIFY_FINISHED);
    EXPECT_FALSE(bar.isVisible());
}

TEST_F(ProgressWindowsTest, CompactBarWithoutParentStaysWhereItIs)
{
    CompactProgressBar bar;
    bar.move(33, 44);
    bar.OnStarted();
    EXPECT_EQ(bar.pos(), QPoint(33, 44));
    QTest::keyClick(&bar, Qt::Key_Escape);
    EXPECT_TRUE(bar.GetProgressController()->CheckForStop());
    EXPECT_TRUE(bar.isVisible());
    bar.OnFinished(Core::IProgressController::NOTIFY_CANCELLED);
}

// The core may keep the controller after the window is gone.
TEST_F(ProgressWindowsTest, ReportsAfterTheWindowIsGoneReachNothing)
{
    for (const bool compact : {false, true}) {
        std::unique_ptr<IProgressBar> window;
        if (compact)
            window = std::make_unique<CompactProgressBar>(&parent);
        else
            window = std::make_unique<ProgressBar>(&parent);
        const boost::intrusive_ptr<Core::IProgressController> controller = window->GetProgressController();
        window.reset();
        controller->Notify(Core::IProgressController::NOTIFY_START);
        controller->SetMaximum(10);
        controller->SetProgress(5);
        controller->Notify(Core::IProgressController::NOTIFY_FINISHED);
        QCoreApplication::processEvents();
        EXPECT_FALSE(controller->CheckForStop()) << compact;
    }
}
