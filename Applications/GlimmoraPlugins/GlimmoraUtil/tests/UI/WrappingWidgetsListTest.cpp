#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WrappingWidgetsList.h"

#include "App/Application/Application.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

std::shared_ptr<App::ISettingsManager> SectionSettings()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

std::string SectionKey(const std::string& name)
{
    return "Orvane::Glimmora::WrappingWidgetsList#" + name + "/listFrameValue";
}

// Records the order of the section's signals.
std::shared_ptr<std::vector<std::string>> RecordSectionSignals(WrappingWidgetsList& section)
{
    auto order = std::make_shared<std::vector<std::string>>();
    QObject::connect(&section, &WrappingWidgetsList::userClicked, [order] { order->push_back("userClicked"); });
    QObject::connect(&section, &WrappingWidgetsList::toggleExclusiveWidgets,
                     [order] { order->push_back("toggleExclusiveWidgets"); });
    QObject::connect(&section, &WrappingWidgetsList::widgetActivated, [order] { order->push_back("widgetActivated"); });
    QObject::connect(&section, &WrappingWidgetsList::widgetDeactivated,
                     [order] { order->push_back("widgetDeactivated"); });
    return order;
}

QToolButton* SectionHeader(WrappingWidgetsList& section)
{
    return section.findChild<QToolButton*>("listButton");
}

// A control that takes the workspace controller.
class SectionControl : public QWidget, public virtual IWorkspaceUser
{
public:
    using QWidget::QWidget;
    std::shared_ptr<IWorkspaceController> Controller() const { return GetWorkspaceController(false); }
};

TEST(WrappingWidgetsList, OpensByDefaultAndStoresTheStateAtTheEnd)
{
    const std::string name = "defaultOpenSection";
    {
        WrappingWidgetsList section;
        section.setObjectName(QString::fromStdString(name));
        QSignalSpy activated(&section, &WrappingWidgetsList::widgetActivated);
        section.Setup("Healing", true);
        EXPECT_TRUE(section.IsChecked());
        EXPECT_EQ(activated.count(), 1);
        EXPECT_TRUE(SectionHeader(section)->isChecked());
        EXPECT_EQ(section.findChild<QFrame*>("mainFrame")->property("state").toString(), "checked");

        section.SetChecked(true);
        EXPECT_EQ(activated.count(), 1) << "already open: nothing";
    }
    ASSERT_TRUE(SectionSettings()->Contains(SectionKey(name)));
    EXPECT_TRUE(SectionSettings()->GetBool(SectionKey(name), false));
}

TEST(WrappingWidgetsList, TheStoredStateWinsOverTheDefault)
{
    const std::string name = "storedClosedSection";
    SectionSettings()->SetBool(SectionKey(name), false);
    WrappingWidgetsList section;
    section.setObjectName(QString::fromStdString(name));
    section.Setup("Clone", true);
    EXPECT_FALSE(section.IsChecked());
}

TEST(WrappingWidgetsList, ClicksOpenAndCloseInTheirOrder)
{
    QWidget panel;
    auto* section = new WrappingWidgetsList(&panel);
    section->setObjectName("clickedSection");
    section->AddWidgetOnLayout(new QWidget);
    section->Setup("Adjust", false);
    new QVBoxLayout(&panel);
    panel.layout()->addWidget(section);
    panel.show();
    const auto order = RecordSectionSignals(*section);

    QTest::mouseClick(SectionHeader(*section), Qt::LeftButton);
    EXPECT_EQ(*order, (std::vector<std::string>{"toggleExclusiveWidgets", "widgetActivated", "userClicked"}));
    EXPECT_TRUE(section->IsChecked());

    order->clear();
    QTest::mouseClick(SectionHeader(*section), Qt::LeftButton);
    EXPECT_EQ(*order, (std::vector<std::string>{"widgetDeactivated", "userClicked"}));
    EXPECT_FALSE(section->IsChecked());
}

TEST(WrappingWidgetsList, AVetoKeepsItClosed)
{
    WrappingWidgetsList section;
    section.setObjectName("vetoedSection");
    section.Setup("Crop", false);
    section.SetBeforeChange([] { return false; });
    section.show();
    const auto order = RecordSectionSignals(section);

    QTest::mouseClick(SectionHeader(section), Qt::LeftButton);

    EXPECT_EQ(*order, std::vector<std::string>{"userClicked"});
    EXPECT_FALSE(section.IsChecked());
    EXPECT_FALSE(SectionHeader(section)->isChecked());
}

TEST(WrappingWidgetsList, HandsTheControllerToControlsAtAnyDepth)
{
    WrappingWidgetsList section;
    auto* holder = new QWidget;
    auto* inner = new QWidget(holder);
    auto* control = new SectionControl(inner);
    section.AddWidgetOnLayout(holder);
    auto controller = std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>();

    section.SetWorkspaceController(controller);

    EXPECT_EQ(control->Controller(), controller);
}

TEST(WrappingWidgetsList, ALanguageChangeClearsTheTitle)
{
    WrappingWidgetsList section;
    section.Setup("Retouch", false);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&section, &change);
    EXPECT_TRUE(section.findChild<QLabel*>("textLabel")->text().isEmpty());
}

} // namespace
