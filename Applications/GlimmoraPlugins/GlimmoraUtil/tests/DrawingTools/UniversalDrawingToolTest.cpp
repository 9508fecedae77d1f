#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/UniversalDrawingTool.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/PaintDrawingTools.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRequestCurrentDrawingTool.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/tests/DrawingTools/ToolTestView.h"

#include "Applications/GlimmoraPlugins/Interfaces/IDrawingToolProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using Glimmora::IDrawingTool;
using Glimmora::IRequestCurrentDrawingTool;
using Glimmora::UniversalDrawingTool;

namespace {

/// A tool that answers every handler with one fixed result and writes down
/// which handlers it got.
class UniversalToolProbe : public Glimmora::DrawingToolEmpty
{
public:
    UniversalToolProbe(QGraphicsView& view, const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>& drawer)
        : DrawingToolEmpty(view, drawer)
    {
    }

    void cancelDrawing() override { calls.push_back("cancelDrawing"); }
    void setActive(bool active) override { calls.push_back(active ? "setActive(true)" : "setActive(false)"); }
    bool HandleLeaveEvent(QEvent*) override { return Note("leave"); }
    bool HandleKeyPressEvent(QKeyEvent*) override { return Note("keyPress"); }
    bool HandleKeyReleaseEvent(QKeyEvent*) override { return Note("keyRelease"); }
    bool HandleContextMenuEvent(QContextMenuEvent*) override { return Note("contextMenu"); }
    bool HandleMousePressEvent(QMouseEvent*) override { return Note("mousePress"); }
    bool HandleMouseMoveEvent(QMouseEvent*) override { return Note("mouseMove"); }
    bool HandleMouseReleaseEvent(QMouseEvent*) override { return Note("mouseRelease"); }
    bool HandleMouseDoubleClickEvent(QMouseEvent*) override { return Note("mouseDoubleClick"); }
    bool NeedDiscardChanges() const override { return answer; }

    bool answer = false;
    std::vector<std::string> calls;

private:
    bool Note(const char* call)
    {
        calls.push_back(call);
        return answer;
    }
};

/// A provider whose current tool the test sets; it counts the requests.
class UniversalToolSource : public Glimmora::IDrawingToolProvider
{
public:
    boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool reuseCurrent) const override
    {
        reuses.push_back(reuseCurrent);
        return current;
    }

    boost::intrusive_ptr<IDrawingTool> current;
    mutable std::vector<bool> reuses;
};

/// A widget asking for the current tool, as a brush slider does.
class UniversalToolRequest : public QObject, public Glimmora::IRequestCurrentDrawingTool
{
    Q_OBJECT

public:
    UniversalToolRequest()
    {
        Util::ObjectsConnector::registerEmitter(
            Glimmora::GlimmoraInt::IObjectsConnectorID::REQUEST_CURRENT_DRAWING_TOOL, this,
            SIGNAL(requestDrawingTool(IRequestCurrentDrawingTool&)), false);
    }

    void Ask() { emit requestDrawingTool(*this); }
    void SetDrawingTool(IDrawingTool& tool) override { received.emplace_back(&tool); }

    // Held, so that a released tool's address is not taken by the next one.
    std::vector<boost::intrusive_ptr<IDrawingTool>> received;

signals:
    void requestDrawingTool(IRequestCurrentDrawingTool& request);
};

/// The editor window's side of UI_CONTROL_USED.
class UniversalToolWindow : public QObject
{
    Q_OBJECT

public:
    UniversalToolWindow()
    {
        Util::ObjectsConnector::registerEmitter(Glimmora::GlimmoraInt::IObjectsConnectorID::UI_CONTROL_USED, this,
                                                SIGNAL(uiControlUsed()), false);
    }

    void Use() { emit uiControlUsed(); }

signals:
    void uiControlUsed();
};

class UniversalDrawingToolTest : public ::testing::Test
{
protected:
    UniversalDrawingToolTest()
        : view(400, 300, 1.0, QSize(400, 300)),
          drawer(new Testing::FakeCoreDrawer(400, 300)),
          probe(new UniversalToolProbe(view, drawer)),
          source(std::make_shared<UniversalToolSource>()),
          tool(new UniversalDrawingTool(source))
    {
        source->current = probe;
    }

    Testing::ToolTestView view;
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer;
    boost::intrusive_ptr<UniversalToolProbe> probe;
    std::shared_ptr<UniversalToolSource> source;
    boost::intrusive_ptr<UniversalDrawingTool> tool;
};

struct UniversalForwardRow
{
    const char* name;
    std::function<bool(IDrawingTool&)> call;
    const char* reached;
};

class UniversalToolForwarding : public UniversalDrawingToolTest,
                                public ::testing::WithParamInterface<UniversalForwardRow>
{};

TEST_P(UniversalToolForwarding, ReachesTheCurrentToolAndReturnsItsAnswer)
{
    for (const bool answer : {true, false}) {
        probe->answer = answer;
        probe->calls.clear();

        EXPECT_EQ(GetParam().call(*tool), answer);
        const std::vector<std::string> reached =
            GetParam().reached ? std::vector<std::string>{GetParam().reached} : std::vector<std::string>{};
        EXPECT_EQ(probe->calls, reached);
    }
    EXPECT_TRUE(std::all_of(source->reuses.begin(), source->reuses.end(), [](bool reuse) { return reuse; }));
}

QMouseEvent UniversalMouse(QEvent::Type type)
{
    return Testing::ToolMouseEvent(type, QPoint(10, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, UniversalToolForwarding,
    ::testing::Values(UniversalForwardRow{"Leave",
                                          [](IDrawingTool& t) {
                                              QEvent leave(QEvent::Leave);
                                              return t.HandleLeaveEvent(&leave);
                                          },
                                          "leave"},
                      UniversalForwardRow{"KeyRelease",
                                          [](IDrawingTool& t) {
                                              QKeyEvent key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
                                              return t.HandleKeyReleaseEvent(&key);
                                          },
                                          "keyRelease"},
                      UniversalForwardRow{"ContextMenu",
                                          [](IDrawingTool& t) {
                                              QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1));
                                              return t.HandleContextMenuEvent(&menu);
                                          },
                                          "contextMenu"},
                      UniversalForwardRow{"MousePress",
                                          [](IDrawingTool& t) {
                                              QMouseEvent event = UniversalMouse(QEvent::MouseButtonPress);
                                              return t.HandleMousePressEvent(&event);
                                          },
                                          "mousePress"},
                      UniversalForwardRow{"MouseMove",
                                          [](IDrawingTool& t) {
                                              QMouseEvent event = UniversalMouse(QEvent::MouseMove);
                                              return t.HandleMouseMoveEvent(&event);
                                          },
                                          "mouseMove"},
                      UniversalForwardRow{"MouseRelease",
                                          [](IDrawingTool& t) {
                                              QMouseEvent event = UniversalMouse(QEvent::MouseButtonRelease);
                                              return t.HandleMouseReleaseEvent(&event);
                                          },
                                          "mouseRelease"},
                      UniversalForwardRow{"MouseDoubleClick",
                                          [](IDrawingTool& t) {
                                              QMouseEvent event = UniversalMouse(QEvent::MouseButtonDblClick);
                                              return t.HandleMouseDoubleClickEvent(&event);
                                          },
                                          "mouseDoubleClick"},
                      UniversalForwardRow{"NeedDiscardChanges", [](IDrawingTool& t) { return t.NeedDiscardChanges(); },
                                          nullptr}),
    Testing::RowName());

TEST_F(UniversalDrawingToolTest, EachCallAsksAnewSoAReplacedToolIsNeverCalled)
{
    boost::intrusive_ptr<UniversalToolProbe> next(new UniversalToolProbe(view, drawer));
    QMouseEvent press = UniversalMouse(QEvent::MouseButtonPress);
    tool->HandleMousePressEvent(&press);

    source->current = next;
    tool->HandleMousePressEvent(&press);

    EXPECT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(next->calls.size(), 1u);
}

struct UniversalKeyRow
{
    const char* name;
    bool consumed;
    int announced;
};

class UniversalToolKeys : public UniversalDrawingToolTest, public ::testing::WithParamInterface<UniversalKeyRow>
{};

TEST_P(UniversalToolKeys, AnnouncesOnlyAPressNoToolConsumed)
{
    probe->answer = GetParam().consumed;
    std::vector<QKeyEvent*> announced;
    QObject::connect(tool.get(), &UniversalDrawingTool::unhandledKeyEvent,
                     [&](QKeyEvent* event) { announced.push_back(event); });
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);

    EXPECT_EQ(tool->HandleKeyPressEvent(&key), GetParam().consumed);

    ASSERT_EQ(static_cast<int>(announced.size()), GetParam().announced);
    if (GetParam().announced)
        EXPECT_EQ(announced[0], &key);
}

INSTANTIATE_TEST_SUITE_P(Presses, UniversalToolKeys,
                         ::testing::Values(UniversalKeyRow{"Consumed", true, 0}, UniversalKeyRow{"Left", false, 1}),
                         Testing::RowName());

TEST_F(UniversalDrawingToolTest, WithTheProviderGoneOnlyCancelDrawingStaysQuiet)
{
    source.reset();
    QMouseEvent press = UniversalMouse(QEvent::MouseButtonPress);

    EXPECT_NO_THROW(tool->cancelDrawing());
    try {
        tool->HandleMousePressEvent(&press);
        FAIL() << "a mouse event without a provider must throw";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("The drawingToolProvider is not defined or already destroyed.\n", 0),
                  0u)
            << error.what();
    }
    std::shared_ptr<Testing::MockWorkspaceController> controller;
    EXPECT_THROW(tool->SetWorkspaceController(controller), std::logic_error);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UniversalDrawingToolTest, WithoutAToolOfTheModeTheViewKeepsItsEvents)
{
    // A cached mode has no tool until an image is open.
    source->current.reset();
    QMouseEvent press = UniversalMouse(QEvent::MouseButtonPress);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    int announced = 0;
    QObject::connect(tool.get(), &UniversalDrawingTool::unhandledKeyEvent, [&] { ++announced; });
    UniversalToolRequest request;

    EXPECT_FALSE(tool->HandleMousePressEvent(&press));
    EXPECT_FALSE(tool->HandleKeyPressEvent(&key));
    EXPECT_FALSE(tool->NeedDiscardChanges());
    EXPECT_TRUE(tool->GetCursorImage(1.0, IDrawingTool::None, true).isNull());
    tool->updateCursor();
    request.Ask();

    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(request.received.empty());
}

TEST_F(UniversalDrawingToolTest, SettingAControllerMakesTheActiveModeHaveATool)
{
    auto controller = std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>();

    tool->SetWorkspaceController(controller);

    EXPECT_EQ(source->reuses, std::vector<bool>{true});
}

TEST_F(UniversalDrawingToolTest, SetActiveLeavesTheRealToolAlone)
{
    tool->setActive(false);
    tool->setActive(true);

    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UniversalDrawingToolTest, UsingAnotherControlOfTheWindowCancelsTheDrawing)
{
    UniversalToolWindow window;

    window.Use();
    source.reset();
    window.Use();

    EXPECT_EQ(probe->calls, std::vector<std::string>{"cancelDrawing"});
}

TEST_F(UniversalDrawingToolTest, TheLastReleaseDeletesAtOnce)
{
    bool destroyed = false;
    QObject::connect(tool.get(), &QObject::destroyed, [&] { destroyed = true; });

    tool.reset();

    EXPECT_TRUE(destroyed);
}

TEST(UniversalDrawingToolRegistryTest, ARequestRightAfterAModeSwitchReceivesTheNewModesTool)
{
    Testing::ToolTestView view(400, 300, 1.0, QSize(400, 300));
    boost::intrusive_ptr<Testing::FakeCoreDrawer> drawer(new Testing::FakeCoreDrawer(400, 300));
    auto controller = std::make_shared<::testing::NiceMock<Testing::MockWorkspaceController>>();
    ON_CALL(*controller, GetGlimmoraDrawer()).WillByDefault(::testing::Return(drawer));
    struct NoTips : Glimmora::IToolTip
    {
        void showToolTip(const Init&) override {}
        void setEnabled(bool) override {}
        bool isEnabled() const override { return true; }
    } tips;
    auto registry = std::make_shared<Glimmora::PaintDrawingTools>(view, tips);
    for (const char* mode : {"UniversalA", "UniversalB"}) {
        Glimmora::IPaintToolsRegistrator::PaintMode paintMode;
        paintMode.toolsId = -1;
        paintMode.drawingToolCreator = &Glimmora::DrawingToolEmpty::Create;
        paintMode.settingsPainterCreator = &PhotoCore::SettingsPainter::Create;
        Glimmora::IPaintToolsRegistrator::RegisterPaintTool(mode, paintMode, false);
        registry->AddControlToGroup(new QToolButton(&view), mode);
    }
    registry->SetWorkspaceController(controller);
    boost::intrusive_ptr<UniversalDrawingTool> tool(new UniversalDrawingTool(registry));
    tool->SetWorkspaceController(controller);
    UniversalToolRequest request;

    registry->ActivateMode("UniversalA");
    request.Ask();
    registry->ActivateMode("UniversalB");
    request.Ask();

    ASSERT_EQ(request.received.size(), 2u);
    EXPECT_NE(request.received[0], request.received[1]);
    EXPECT_EQ(request.received[1], registry->GetDrawingToolForCurrentPaintMode(true));
}

} // namespace

#include "UniversalDrawingToolTest.moc"
