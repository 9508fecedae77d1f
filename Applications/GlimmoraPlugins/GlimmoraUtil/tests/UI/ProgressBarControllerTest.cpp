#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBarController.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/CompactProgressBar.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressBar.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScene.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsView>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace Orvane::Glimmora {

/// A tool that switches the window over the bus, as the tools do.
class BarSwitchingTool : public QObject
{
    Q_OBJECT

public:
    BarSwitchingTool()
    {
        Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::SET_PROGRESS_BAR_WIDGET, this,
                                                QStringLiteral("2setProgressBarWidget(ProgressBarWidgetType)"), false);
    }

signals:
    void setProgressBarWidget(ProgressBarWidgetType type);
};

} // namespace Orvane::Glimmora

namespace {

class ProgressWorkspaceScene : public IScene
{
public:
    QRectF GetBackgroundRect() override { return QRectF(0, 0, 640, 480); }
};

class ProgressBarControllerTest : public ::testing::Test
{
protected:
    ProgressBarControllerTest()
    {
        view.setScene(&scene);
        ON_CALL(*workspace, GetScene()).WillByDefault(Return(&scene));
        ON_CALL(*workspace, SetProgressController(_))
            .WillByDefault([this](const boost::intrusive_ptr<Core::IProgressController>& controller) {
                installed.push_back(controller);
            });
    }

    template <typename Window>
    std::vector<Window*> Windows() const
    {
        const QList<Window*> found = view.findChildren<Window*>();
        return std::vector<Window*>(found.begin(), found.end());
    }

    ProgressWorkspaceScene scene;
    QGraphicsView view;
    std::shared_ptr<NiceMock<Testing::MockWorkspaceController>> workspace =
        std::make_shared<NiceMock<Testing::MockWorkspaceController>>();
    std::vector<boost::intrusive_ptr<Core::IProgressController>> installed;
};

} // namespace

TEST_F(ProgressBarControllerTest, NoneGivesTheSharedStubThenFullGivesANewWindow)
{
    ProgressBarController controller;
    controller.SetWorkspaceController(workspace);
    EXPECT_TRUE(Windows<QDialog>().empty());

    controller.OnSetProgressBarWidget(ProgressBarWidgetType::None);
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::None);
    ASSERT_EQ(installed.size(), 2u);
    EXPECT_EQ(installed[0], installed[1]);
    EXPECT_FALSE(installed[0]->CheckForStop());
    EXPECT_TRUE(Windows<QDialog>().empty());

    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Full);
    ASSERT_EQ(Windows<ProgressBar>().size(), 1u);
    ASSERT_EQ(installed.size(), 3u);
    EXPECT_EQ(installed[2], Windows<ProgressBar>()[0]->GetProgressController());
}

TEST_F(ProgressBarControllerTest, EachRequestReplacesAndDeletesTheWindow)
{
    ProgressBarController controller;
    controller.SetWorkspaceController(workspace);
    BarSwitchingTool tool;

    emit tool.setProgressBarWidget(ProgressBarWidgetType::Compact);
    ASSERT_EQ(Windows<CompactProgressBar>().size(), 1u);
    const QPointer<CompactProgressBar> first = Windows<CompactProgressBar>()[0];

    emit tool.setProgressBarWidget(ProgressBarWidgetType::Compact);
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(Windows<CompactProgressBar>().size(), 1u);
    EXPECT_EQ(installed.back(), Windows<CompactProgressBar>()[0]->GetProgressController());

    // No window keeps the bar, which reports nothing until it is replaced.
    const QPointer<CompactProgressBar> second = Windows<CompactProgressBar>()[0];
    emit tool.setProgressBarWidget(ProgressBarWidgetType::None);
    EXPECT_FALSE(second.isNull());
    emit tool.setProgressBarWidget(ProgressBarWidgetType::Full);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(Windows<ProgressBar>().size(), 1u);
    EXPECT_EQ(installed.size(), 4u);
}

TEST_F(ProgressBarControllerTest, WithoutAWorkspaceNoWindowIsMade)
{
    ProgressBarController controller;
    controller.OnSetProgressBarWidget(ProgressBarWidgetType::Full);
    controller.SetWorkspaceController(workspace);
    EXPECT_TRUE(Windows<QDialog>().empty());
    EXPECT_TRUE(installed.empty());
}

TEST_F(ProgressBarControllerTest, DestroyingTheControllerDeletesItsWindow)
{
    boost::intrusive_ptr<Core::IProgressController> kept;
    {
        ProgressBarController controller;
        controller.SetWorkspaceController(workspace);
        controller.OnSetProgressBarWidget(ProgressBarWidgetType::Full);
        kept = installed.back();
    }
    EXPECT_TRUE(Windows<QDialog>().empty());
    kept->SetProgress(1);
    EXPECT_FALSE(kept->CheckForStop());
}

TEST_F(ProgressBarControllerTest, SomebodyElsesWindowIsInstalledNotOwned)
{
    ProgressBarController controller;
    controller.SetWorkspaceController(workspace);
    {
        ProgressBar bar(&view);
        controller.OnSetProgressBar(&bar);
        ASSERT_EQ(installed.size(), 1u);
        EXPECT_EQ(installed[0], bar.GetProgressController());
    }
    EXPECT_TRUE(Windows<QDialog>().empty());
}

#include "ProgressBarControllerTest.moc"
