#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WorkspaceSwitchWidget.h"

#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"

#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct SwitchOutcome
{
    std::vector<std::string> log;
};

SwitchOutcome ClickAfterInit(WorkspaceType type, const char* button)
{
    WorkspaceSwitchWidget widget(nullptr);
    SwitchOutcome outcome;
    QObject::connect(&widget, &WorkspaceSwitchWidget::trackEventString,
                     [&outcome](const std::string& name, const PhotoCore::ParamListString& parameters) {
                         outcome.log.push_back("event " + name + (parameters.empty() ? "" : " with parameters"));
                     });
    widget.Init(type, [&outcome] {
        outcome.log.push_back("switch");
        return true;
    });
    widget.show();
    QTest::mouseClick(widget.findChild<QToolButton*>(button), Qt::LeftButton);
    return outcome;
}

TEST(WorkspaceSwitchWidget, TheOtherButtonSwitchesAndOnlyTheEditorReportsIt)
{
    EXPECT_EQ(ClickAfterInit(WorkspaceEditor, "assistantButton").log,
              (std::vector<std::string>{"event " + PhotoCore::IStatisticsEventHandler::NAME_CLICK_MANAGER, "switch"}));
    EXPECT_TRUE(ClickAfterInit(WorkspaceEditor, "glimmoraButton").log.empty());
    EXPECT_EQ(ClickAfterInit(WorkspaceOrganiser, "glimmoraButton").log, std::vector<std::string>{"switch"});
    EXPECT_TRUE(ClickAfterInit(WorkspaceOrganiser, "assistantButton").log.empty());
}

TEST(WorkspaceSwitchWidget, MarksTheCurrentWorkspaceAndFollowsTheLanguage)
{
    WorkspaceSwitchWidget widget(nullptr);
    widget.Init(WorkspaceEditor, [] { return true; });
    auto* editor = widget.findChild<QToolButton*>("glimmoraButton");
    auto* organiser = widget.findChild<QToolButton*>("assistantButton");
    EXPECT_EQ(editor->property("buttonSwitchStyle").toString(), "checked");
    EXPECT_FALSE(organiser->property("buttonSwitchStyle").isValid());
    EXPECT_EQ(organiser->text(), "Assistant");

    QTranslator english;
    ASSERT_TRUE(english.load(GLIMMORA_ENGLISH_QM));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    EXPECT_EQ(organiser->text(), "All photos");
    EXPECT_EQ(organiser->toolTip(), "All photos");
    EXPECT_EQ(editor->text(), "Editing");
    QCoreApplication::removeTranslator(&english);
}

} // namespace
