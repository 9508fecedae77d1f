#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/SelectionToolsWidget.h"

#include "App/Application/Application.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/UI/SelectionSetups.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Editor/FakeCoreDrawer.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QRegularExpression>
#include <QSlider>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using Selector = SelectionToolsWidget::SelectorType;

/// A drawer whose selection the test sets.
class SelectionDrawer : public Testing::FakeCoreDrawer
{
public:
    SelectionDrawer() : FakeCoreDrawer(400, 300) {}
    bool HasMaskPixels(const std::vector<uint8_t>& values) const override
    {
        EXPECT_TRUE(values.empty());
        return has;
    }
    bool HasUnselectedVisiblePixels(const std::vector<uint8_t>& values) override
    {
        EXPECT_TRUE(values.empty());
        return notAll;
    }
    PhotoCore::IToolsId::Value GetCurrentToolID() const override { return PhotoCore::IToolsId::ADJUST; }

    bool has = false;
    bool notAll = true;
};

class SelectionStatistics : public PhotoCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string&, const std::map<std::string, std::string>&) override {}
    void TrackOnceEventString(const std::string& name, const std::map<std::string, std::string>& parameters) override
    {
        events.emplace_back(name, parameters);
    }
    void ResetCache() override {}

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

/// The receiver of the clear message: the core empties the selection.
class SelectionClearer : public QObject
{
    Q_OBJECT

public:
    explicit SelectionClearer(SelectionDrawer& drawer) : drawer(drawer)
    {
        Util::ObjectsConnector::registerReceiver("SELECTION_CLEAR", this, SLOT(OnClear()), false);
        Util::ObjectsConnector::registerReceiver("SELECTION_INVERT", this, SLOT(OnInvert()), false);
    }

    SelectionDrawer& drawer;
    int inverted = 0;

public slots:
    void OnClear() { drawer.has = false; }
    void OnInvert() { ++inverted; }
};

/// Receives what the sliders publish for the active paint tool.
class SelectionSettingsListener : public QObject
{
    Q_OBJECT

public:
    SelectionSettingsListener()
    {
        Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS, this,
                                                 SLOT(OnUpdate(int)), false);
    }
    std::vector<int> values;

public slots:
    void OnUpdate(int value) { values.push_back(value); }
};

std::shared_ptr<App::ISettingsManager> SelectionSettings()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

class SelectionToolsWidgetTest : public ::testing::Test
{
protected:
    SelectionToolsWidgetTest()
        : drawer(new SelectionDrawer),
          controller(std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>())
    {
        ON_CALL(*controller, GetGlimmoraDrawer()).WillByDefault(::testing::Return(drawer));
        ON_CALL(*controller, GetStatisticsEventHandler()).WillByDefault(::testing::Return(&statistics));
    }

    /// Makes the panel with the brush and the eraser as the owning tool
    /// binds them: checkable and exclusive.
    std::unique_ptr<SelectionToolsWidget> MakePanel(const std::string& name, int* toolTips = nullptr)
    {
        auto panel = std::make_unique<SelectionToolsWidget>();
        panel->Setup(Testing::BrushAndEraserSelectors(toolTips), name, true);
        for (Selector type : {SelectionToolsWidget::Brush, SelectionToolsWidget::Eraser}) {
            QAbstractButton* button = panel->GetSelectorButton(type, true);
            button->setCheckable(true);
            group.addButton(button);
        }
        return panel;
    }

    static QWidget* Part(const SelectionToolsWidget& panel, const char* name)
    {
        return panel.findChild<QWidget*>(name);
    }

    boost::intrusive_ptr<SelectionDrawer> drawer;
    std::shared_ptr<::testing::NiceMock<Testing::MockWorkspaceController>> controller;
    SelectionStatistics statistics;
    QButtonGroup group;
};

TEST_F(SelectionToolsWidgetTest, TheCheckedSelectorShowsItsSlidersAndNoneHidesTheBlock)
{
    auto panel = MakePanel("");
    panel->show();
    QWidget* block = Part(*panel, "frameToolsAdditional");
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->isVisible());

    panel->GetSelectorButton(SelectionToolsWidget::Brush, true)->click();
    EXPECT_TRUE(block->isVisible());
    EXPECT_TRUE(panel->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->isVisible());
    EXPECT_TRUE(panel->GetSlider(SelectionToolsWidget::Brush, "BrushSmooth")->isVisible());
    EXPECT_FALSE(panel->GetSlider(SelectionToolsWidget::Eraser, "EraserSize")->isVisible());
    EXPECT_TRUE(Part(*panel, "clearButton")->isVisible());

    panel->GetSelectorButton(SelectionToolsWidget::Eraser, true)->click();
    EXPECT_FALSE(panel->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->isVisible());
    EXPECT_TRUE(panel->GetSlider(SelectionToolsWidget::Eraser, "EraserSize")->isVisible());

    group.setExclusive(false);
    panel->GetSelectorButton(SelectionToolsWidget::Eraser, true)->click();
    EXPECT_FALSE(block->isVisible());
}

TEST_F(SelectionToolsWidgetTest, BuildsButtonsAndSlidersFromTheDescriptions)
{
    int toolTips = 0;
    auto panel = MakePanel("", &toolTips);

    QAbstractButton* brush = panel->GetSelectorButton(SelectionToolsWidget::Brush, false);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->objectName(), "brushButton");
    EXPECT_EQ(brush->toolTip(), "brushButton tip");
    EXPECT_EQ(brush->property("type").toString(), "selectionToolButton");
    EXPECT_EQ(toolTips, 2);
    EXPECT_EQ(panel->GetSelectorButton(SelectionToolsWidget::Lasso, true), nullptr);
    EXPECT_EQ(panel->findChildren<QAbstractButton*>(QRegularExpression("Button$")).size(), 4)
        << "two selectors and the two reset buttons; the stretch makes no button";

    const std::vector<AbstractSliderWidget*> sliders = panel->GetSliders(SelectionToolsWidget::Brush);
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_EQ(sliders[0]->objectName(), "BrushSize");
    EXPECT_EQ(sliders[0]->GetValue(), 40);
    EXPECT_EQ(sliders[0]->GetText(), "Brush size");
    EXPECT_EQ(panel->GetSlider(SelectionToolsWidget::Brush, "EraserSize"), nullptr);
    EXPECT_TRUE(panel->GetSliders(SelectionToolsWidget::Lasso).empty());

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);
    EXPECT_EQ(toolTips, 4);
}

struct SelectionEnablingRow
{
    const char* name;
    bool has;
    bool notAll;
    bool clear;
    bool invert;
    bool eraser;
};

class SelectionEnabling : public SelectionToolsWidgetTest, public ::testing::WithParamInterface<SelectionEnablingRow>
{};

TEST_P(SelectionEnabling, FollowsTheSelection)
{
    const SelectionEnablingRow& row = GetParam();
    auto panel = MakePanel("");
    panel->show();
    drawer->has = row.has;
    drawer->notAll = row.notAll;

    panel->SetWorkspaceController(controller);

    EXPECT_EQ(Part(*panel, "clearButton")->isEnabled(), row.clear);
    EXPECT_EQ(Part(*panel, "invertButton")->isEnabled(), row.invert);
    EXPECT_EQ(panel->GetSelectorButton(SelectionToolsWidget::Eraser, true)->isEnabled(), row.eraser);
    EXPECT_TRUE(panel->GetSelectorButton(SelectionToolsWidget::Brush, true)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Selections, SelectionEnabling,
                         ::testing::Values(SelectionEnablingRow{"WholeImage", true, false, true, false, true},
                                           SelectionEnablingRow{"Part", true, true, true, true, true},
                                           SelectionEnablingRow{"None", false, true, false, false, false}),
                         Testing::RowName());

TEST_F(SelectionToolsWidgetTest, AFrameEventOrAShowReevaluatesOnlyWhileVisible)
{
    auto panel = MakePanel("");
    drawer->has = false;
    panel->SetWorkspaceController(controller);
    EXPECT_TRUE(Part(*panel, "clearButton")->isEnabled()) << "hidden: left as it was";

    panel->show();
    EXPECT_FALSE(Part(*panel, "clearButton")->isEnabled()) << "the show re-evaluated";

    drawer->has = true;
    panel->HandleFrame(PhotoCore::IDrawerEventHandler::DrawerEventFrame());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Part(*panel, "clearButton")->isEnabled());
}

TEST_F(SelectionToolsWidgetTest, ClearingIsAnnouncedBeforeTheButtonsAreReevaluated)
{
    auto panel = MakePanel("");
    panel->show();
    drawer->has = true;
    panel->SetWorkspaceController(controller);
    SelectionClearer core(*drawer);
    int cleared = 0;
    QObject::connect(panel.get(), &SelectionToolsWidget::clearSelection, [&] { ++cleared; });

    panel->GetClearSelectionButton()->click();

    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(panel->GetClearSelectionButton()->isEnabled());
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events[0].first, "CLEAR_SELECTION");
    EXPECT_EQ(statistics.events[0].second,
              (std::map<std::string, std::string>{
                  {"TAB_NAME", PhotoCore::IToolsId::GetToolName(PhotoCore::IToolsId::ADJUST)}}));
}

TEST_F(SelectionToolsWidgetTest, InvertingIsAnnouncedAndCounted)
{
    auto panel = MakePanel("");
    panel->show();
    drawer->has = true;
    panel->SetWorkspaceController(controller);
    SelectionClearer core(*drawer);

    static_cast<QAbstractButton*>(Part(*panel, "invertButton"))->click();

    EXPECT_EQ(core.inverted, 1);
    ASSERT_EQ(statistics.events.size(), 1u);
    EXPECT_EQ(statistics.events[0].first, "INVERT_SELECTION");
}

TEST_F(SelectionToolsWidgetTest, WithoutAControllerTheResetButtonsSendNoUsageEvent)
{
    auto panel = MakePanel("");
    panel->show();
    SelectionClearer core(*drawer);

    panel->GetClearSelectionButton()->click();
    static_cast<QAbstractButton*>(Part(*panel, "invertButton"))->click();

    EXPECT_TRUE(statistics.events.empty());
    EXPECT_EQ(core.inverted, 1);
}

TEST_F(SelectionToolsWidgetTest, ChoosingASelectorHandsTheKeyboardBackToTheWorkspace)
{
    auto panel = MakePanel("");
    std::vector<bool> focus;
    QObject::connect(panel.get(), &SelectionToolsWidget::setWorkspaceFocus, [&](bool f) { focus.push_back(f); });

    panel->GetSelectorButton(SelectionToolsWidget::Brush, true)->click();

    EXPECT_EQ(focus, std::vector<bool>{true});
}

TEST_F(SelectionToolsWidgetTest, ASliderChangePublishesTheNewSetting)
{
    auto panel = MakePanel("");
    SelectionSettingsListener listener;

    panel->findChild<QSlider*>("sliderBrushSize")->setValue(120);

    EXPECT_EQ(listener.values, std::vector<int>{120});
}

TEST_F(SelectionToolsWidgetTest, SliderValuesAreKeptUnderTheSettingsName)
{
    const std::string key = "SelectionPanelTest/Orvane::Glimmora::SelectionToolsWidget/BrushSizeValue";
    {
        auto panel = MakePanel("SelectionPanelTest");
        panel->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->SetValue(77);
    }
    EXPECT_EQ(SelectionSettings()->GetInt(key, -1), 77);

    SelectionSettings()->SetInt(key, 123);
    auto again = MakePanel("SelectionPanelTest");
    EXPECT_EQ(again->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->GetValue(), 123);
}

TEST_F(SelectionToolsWidgetTest, AnEmptySettingsNameNeitherLoadsNorSaves)
{
    const std::string key = "/Orvane::Glimmora::SelectionToolsWidget/BrushSizeValue";
    SelectionSettings()->SetInt(key, 300);
    {
        auto panel = MakePanel("");
        EXPECT_EQ(panel->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->GetValue(), 40);
        panel->GetSlider(SelectionToolsWidget::Brush, "BrushSize")->SetValue(90);
    }
    EXPECT_EQ(SelectionSettings()->GetInt(key, -1), 300);
}

} // namespace

#include "SelectionToolsWidgetTest.moc"
