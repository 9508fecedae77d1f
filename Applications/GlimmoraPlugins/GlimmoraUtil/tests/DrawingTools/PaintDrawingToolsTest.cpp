#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/PaintDrawingTools.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolActivator.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolWidget.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include "Applications/GlimmoraPlugins/Interfaces/IBasePaintBrushSettings.h"
#include "Applications/GlimmoraPlugins/Interfaces/INeedsCaching.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/PaintTools.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using Glimmora::IDrawingTool;
using Glimmora::IPaintToolsRegistrator;
using Glimmora::PaintDrawingTools;

namespace {

/// Counts the registry's drawingToolChanged signals.
struct ToolChangeCounter
{
    explicit ToolChangeCounter(PaintDrawingTools& tools)
    {
        QObject::connect(&tools, &PaintDrawingTools::drawingToolChanged, [this](int) { ++count; });
    }
    int count = 0;
};

/// A controller over the test's drawer that keeps the drawer-event handlers
/// registered with it.
class HandlerKeepingController : public ::testing::NiceMock<Testing::MockWorkspaceController>
{
public:
    explicit HandlerKeepingController(boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer)
    {
        ON_CALL(*this, GetGlimmoraDrawer()).WillByDefault(::testing::Return(drawer));
        ON_CALL(*this, RegisterDrawerEventHandler(::testing::_))
            .WillByDefault([this](PhotoCore::IDrawerEventHandler* handler) {
                if (std::count(handlers.begin(), handlers.end(), handler) == 0)
                    handlers.push_back(handler);
            });
        ON_CALL(*this, UnregisterDrawerEventHandler(::testing::_))
            .WillByDefault([this](PhotoCore::IDrawerEventHandler* handler) {
                handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
            });
    }

    /// The handlers registered now, in the order they came.
    std::vector<PhotoCore::IDrawerEventHandler*> handlers;
};

/// What the registry's tools did, shared by every tool a test makes.
struct ToolJournal
{
    int made = 0;
    std::vector<int> frames;
    std::vector<std::string> shapes;
    std::vector<unsigned> kinds;
    int cancels = 0;
};

ToolJournal* g_paintToolsJournal = nullptr;

/// The mode table outlives the fixture, so registries of later tests make the
/// cached journal modes' tools too; they write into a spare journal.
ToolJournal& PaintToolsJournal()
{
    static ToolJournal spare;
    return g_paintToolsJournal ? *g_paintToolsJournal : spare;
}

/// A tool that handles drawer events and writes them into the journal.
class JournalTool : public Glimmora::DrawingToolEmpty, public PhotoCore::DrawerEventHandler
{
public:
    JournalTool(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
        : DrawingToolEmpty(view, drawer)
    {
        ++PaintToolsJournal().made;
    }

    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
    {
        return new JournalTool(view, drawer);
    }

    void cancelDrawing() override { ++PaintToolsJournal().cancels; }

protected:
    void OnFrame(const DrawerEventFrame& event) override { PaintToolsJournal().frames.push_back(event.status); }
    void OnChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        PaintToolsJournal().shapes.push_back(event.shape.GetClassId());
        PaintToolsJournal().kinds.push_back(event.changeKind);
    }
};

class CachedJournalTool : public JournalTool, public Glimmora::INeedsCaching
{
public:
    using JournalTool::JournalTool;
    static boost::intrusive_ptr<IDrawingTool> Create(QGraphicsView& view,
                                                     const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
    {
        return new CachedJournalTool(view, drawer);
    }
};

class RecordingToolTip : public Glimmora::IToolTip
{
public:
    void showToolTip(const Init& init) override { shown.push_back(init); }
    void setEnabled(bool) override {}
    bool isEnabled() const override { return true; }

    std::vector<Init> shown;
};

/// Brush settings that remember the scale they were given.
class ScaleRecordingBrush : public Glimmora::IBasePaintBrushSettings
{
public:
    explicit ScaleRecordingBrush(std::vector<double>* scales) : scales(scales) { brush.SetSize(10); }
    void SetScale(double scale) override { scales->push_back(scale); }
    const PhotoCore::SettingsBrush& GetSettings() const override { return brush; }

    std::vector<double>* scales;
    PhotoCore::SettingsBrush brush;
};

void RegisterJournalMode(const std::string& name, bool cached)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolsId = -1;
    mode.drawingToolCreator = cached ? &CachedJournalTool::Create : &JournalTool::Create;
    mode.settingsPainterCreator = &PhotoCore::SettingsPainter::Create;
    IPaintToolsRegistrator::RegisterPaintTool(name, mode, cached);
}

class PaintDrawingToolsTest : public ::testing::Test
{
protected:
    PaintDrawingToolsTest()
        : view(400, 300, 1.0, QSize(400, 300)),
          drawer(new Testing::FakeCoreDrawer(400, 300)),
          controller(std::make_shared<HandlerKeepingController>(drawer)),
          tools(std::make_unique<PaintDrawingTools>(view, toolTip))
    {
        g_paintToolsJournal = &journal;
        RegisterJournalMode("JournalA", false);
        RegisterJournalMode("JournalB", false);
    }

    ~PaintDrawingToolsTest() override
    {
        tools.reset();
        g_paintToolsJournal = nullptr;
    }

    QToolButton* AddButton(const std::string& mode)
    {
        auto* button = new QToolButton(&view);
        tools->AddControlToGroup(button, mode);
        return button;
    }

    Testing::ToolTestView view;
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer;
    std::shared_ptr<HandlerKeepingController> controller;
    RecordingToolTip toolTip;
    ToolJournal journal;
    std::unique_ptr<PaintDrawingTools> tools;
};

TEST_F(PaintDrawingToolsTest, AnUnknownOrDestroyedControlIsLoggedAndChangesNothing)
{
    tools->SetWorkspaceController(controller);
    QToolButton* gone = AddButton("JournalA");
    delete gone;
    Testing::LogCapture log(google::GLOG_ERROR);

    tools->ActivateMode("NoSuchMode");
    tools->ActivateMode("JournalA");

    EXPECT_EQ(log.Count(google::GLOG_ERROR, "Undefined control for PaintTools: NoSuchMode"), 1);
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "Undefined control for PaintTools: JournalA"), 1);
    EXPECT_EQ(tools->GetActiveMode(), Glimmora::PaintTools::EMPTY);
    EXPECT_TRUE(drawer->installedPainters.empty());
}

TEST_F(PaintDrawingToolsTest, AClickWithoutAnImageChecksTheButtonButKeepsTheMode)
{
    QToolButton* button = AddButton("JournalA");
    ToolChangeCounter changed(*tools);

    tools->ActivateMode("JournalA");

    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(tools->GetActiveMode(), Glimmora::PaintTools::EMPTY);
}

TEST_F(PaintDrawingToolsTest, SwitchingModesKeepsThePreviousAndTheRestorableMode)
{
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    AddButton("JournalB");
    AddButton(Glimmora::PaintTools::ORIGINAL_IMAGE);
    IPaintToolsRegistrator::PaintMode compare;
    compare.drawingToolCreator = &Glimmora::DrawingToolEmpty::Create;
    compare.settingsPainterCreator = &PhotoCore::SettingsPainter::Create;
    IPaintToolsRegistrator::RegisterPaintTool(Glimmora::PaintTools::ORIGINAL_IMAGE, compare, false);

    tools->ActivateMode("JournalA");
    tools->ActivateMode("JournalB");
    const size_t tipsBefore = toolTip.shown.size();
    tools->ActivateMode(Glimmora::PaintTools::ORIGINAL_IMAGE);

    EXPECT_EQ(tools->GetPreviousMode(), "JournalB");
    EXPECT_EQ(tools->GetRestorableMode(), "JournalB");
    EXPECT_EQ(tools->GetActiveMode(), Glimmora::PaintTools::ORIGINAL_IMAGE);
    EXPECT_EQ(toolTip.shown.size(), tipsBefore) << "a compare view shows no tip";
    EXPECT_EQ(drawer->installedPainters.size(), 3u);
}

TEST_F(PaintDrawingToolsTest, ActivatingTheActiveModeKeepsTheToolAndInstallsAFreshPainter)
{
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    tools->ActivateMode("JournalA");
    const boost::intrusive_ptr<IDrawingTool> tool = tools->GetDrawingToolForCurrentPaintMode(true);
    ToolChangeCounter changed(*tools);

    tools->ActivateMode("JournalA");

    EXPECT_EQ(tools->GetDrawingToolForCurrentPaintMode(true), tool);
    EXPECT_EQ(changed.count, 0);
    ASSERT_EQ(drawer->installedPainters.size(), 2u);
    EXPECT_NE(drawer->installedPainters[0], drawer->installedPainters[1]);
}

TEST_F(PaintDrawingToolsTest, AnOrdinaryToolIsUnregisteredWhenAnotherTakesItsPlace)
{
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    AddButton("JournalB");
    tools->ActivateMode("JournalA");
    const size_t registered = controller->handlers.size();
    // Held, so that the next tool cannot take its address.
    const boost::intrusive_ptr<IDrawingTool> firstTool = tools->GetDrawingToolForCurrentPaintMode(true);
    auto* first = dynamic_cast<PhotoCore::IDrawerEventHandler*>(firstTool.get());
    ASSERT_EQ(controller->handlers.back(), first);

    tools->ActivateMode("JournalB");

    EXPECT_EQ(controller->handlers.size(), registered);
    EXPECT_EQ(std::count(controller->handlers.begin(), controller->handlers.end(), first), 0);
}

TEST_F(PaintDrawingToolsTest, AControllerChangeLeavesNoToolRegisteredWithTheOldController)
{
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    tools->ActivateMode("JournalA");
    ASSERT_FALSE(controller->handlers.empty());

    auto next = std::make_shared<HandlerKeepingController>(drawer);
    tools->SetWorkspaceController(next);

    EXPECT_TRUE(controller->handlers.empty());
}

TEST_F(PaintDrawingToolsTest, ANewToolLearnsEveryShapeInOrderWithKindSeven)
{
    drawer->shapes = {PhotoCore::ShapeInfo(PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT)),
                      PhotoCore::ShapeInfo(PhotoCore::TextInfo::Create(PhotoCore::IToolsId::TEXT))};
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    journal = ToolJournal();

    tools->ActivateMode("JournalA");

    EXPECT_EQ(journal.shapes,
              (std::vector<std::string>{drawer->shapes[0].GetClassId(), drawer->shapes[1].GetClassId()}));
    EXPECT_EQ(journal.kinds, (std::vector<unsigned>{7, 7}));
    EXPECT_EQ(drawer->shapeRequests.back(), 0x7fff);
}

TEST_F(PaintDrawingToolsTest, AControllerChangeResetsModesAndScaleAndRebuildsTheCachedTools)
{
    RegisterJournalMode("JournalCached", true);
    drawer->shapes = {PhotoCore::ShapeInfo(PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT))};
    tools->SetWorkspaceController(controller);
    AddButton("JournalA");
    AddButton("JournalB");
    tools->ActivateMode("JournalA");
    tools->ActivateMode("JournalB");
    tools->OnScaleChanged(150);
    tools->OnCanvasScaleChanged(0.5);
    journal = ToolJournal();

    tools->SetWorkspaceController(std::make_shared<HandlerKeepingController>(drawer));

    EXPECT_EQ(tools->GetActiveMode(), Glimmora::PaintTools::EMPTY);
    EXPECT_EQ(tools->GetRestorableMode(), Glimmora::PaintTools::EMPTY);
    EXPECT_EQ(tools->GetPreviousMode(), "JournalA");
    EXPECT_GE(journal.made, 1) << "the cached tool is made anew";
    EXPECT_EQ(journal.frames, std::vector<int>(size_t(journal.made), 7));
    EXPECT_EQ(journal.kinds, std::vector<unsigned>(size_t(journal.made), 7));

    std::vector<double> scales;
    tools->AddControlWithSettingsToGroup(new QToolButton(&view), "JournalA",
                                         [&scales] { return std::make_unique<ScaleRecordingBrush>(&scales); });
    tools->ActivateMode("JournalA");
    ASSERT_FALSE(scales.empty());
    EXPECT_DOUBLE_EQ(scales.back(), 50.0) << "scale 100 again, canvas scale 0.5 kept";
}

TEST_F(PaintDrawingToolsTest, TheBrushScaleIsTheRoundedScaleTimesTheCanvasScale)
{
    tools->SetWorkspaceController(controller);
    std::vector<double> scales;
    tools->AddControlWithSettingsToGroup(new QToolButton(&view), "JournalA",
                                         [&scales] { return std::make_unique<ScaleRecordingBrush>(&scales); });
    tools->ActivateMode("JournalA");
    scales.clear();

    tools->OnScaleChanged(150.0);
    tools->OnCanvasScaleChanged(0.5);
    tools->OnScaleChanged(33.4);

    EXPECT_EQ(scales, (std::vector<double>{150.0, 75.0, 16.5}));
    ASSERT_TRUE(drawer->GetBrushSettings());
    EXPECT_EQ(drawer->GetBrushSettings()->GetSize(), 10u);
}

TEST_F(PaintDrawingToolsTest, AModeCachedAfterTheImageOpenedGetsItsToolOnFirstUse)
{
    tools->SetWorkspaceController(controller);
    RegisterJournalMode("JournalLateCached", true);
    AddButton("JournalLateCached");

    tools->ActivateMode("JournalLateCached");

    const boost::intrusive_ptr<IDrawingTool> tool = tools->GetDrawingToolForCurrentPaintMode(true);
    ASSERT_TRUE(tool);
    auto* cached = dynamic_cast<CachedJournalTool*>(tool.get());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(std::count(controller->handlers.begin(), controller->handlers.end(),
                         static_cast<PhotoCore::IDrawerEventHandler*>(cached)),
              1);
}

TEST_F(PaintDrawingToolsTest, ASecondRegistryKeepsTheFirstEmptyMode)
{
    IPaintToolsRegistrator::PaintMode marked;
    marked.toolsId = 1234;
    marked.drawingToolCreator = &Glimmora::DrawingToolEmpty::Create;
    marked.settingsPainterCreator = &PhotoCore::SettingsPainter::Create;
    IPaintToolsRegistrator::RegisterPaintTool(Glimmora::PaintTools::EMPTY, marked, false);

    struct Reader : IPaintToolsRegistrator
    {
        static int EmptyToolsId() { return s_paintModes.at(Glimmora::PaintTools::EMPTY).toolsId; }
    };
    PaintDrawingTools second(view, toolTip);
    EXPECT_EQ(Reader::EmptyToolsId(), 1234);
    marked.toolsId = -1;
    IPaintToolsRegistrator::RegisterPaintTool(Glimmora::PaintTools::EMPTY, marked, false);
}

TEST_F(PaintDrawingToolsTest, TheHiddenEmptyButtonGoesWithTheRegistry)
{
    QPointer<QAbstractButton> empty = view.findChild<QAbstractButton*>("emptyButton");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isCheckable());
    EXPECT_TRUE(empty->isHidden());
    tools.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(empty);
}

// ---- Tool panels ---------------------------------------------------------

class SamplePanel : public Glimmora::ToolWidget
{
public:
    SamplePanel(PhotoCore::IToolsId::Value id, const std::weak_ptr<Glimmora::IPaintTool>& tool) : ToolWidget(id, tool)
    {
    }
};

TEST_F(PaintDrawingToolsTest, APanelAndItsCopiesLoseThePaintToolTogether)
{
    std::shared_ptr<PaintDrawingTools> shared = std::move(tools);
    SamplePanel panel(PhotoCore::IToolsId::TEXT, shared);
    const SamplePanel copy(panel);
    EXPECT_EQ(copy.GetPaintTool().get(), shared.get());
    EXPECT_EQ(copy.GetId(), PhotoCore::IToolsId::TEXT);

    shared.reset();

    for (const SamplePanel* each : {static_cast<const SamplePanel*>(&panel), &copy}) {
        try {
            each->GetPaintTool();
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("The PaintTool is not defined.\n", 0), 0u);
        }
    }
}

TEST(ToolActivatorTest, StaysHiddenWhenItsParentIsShown)
{
    QWidget parent;
    auto* activator = new Glimmora::ToolActivator(&parent);
    parent.show();
    EXPECT_TRUE(activator->isCheckable());
    EXPECT_FALSE(activator->isVisible());
}

} // namespace
