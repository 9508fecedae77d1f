#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/PaintDrawingTools.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingToolEmpty.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolActivator.h"
#include "Applications/GlimmoraPlugins/Interfaces/IBasePaintBrushSettings.h"
#include "Applications/GlimmoraPlugins/Interfaces/INeedsCaching.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"
#include "Applications/GlimmoraPlugins/Interfaces/PaintTools.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "XylException/Exception.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAbstractButton>
#include <QGraphicsView>

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <stdexcept>

namespace Orvane::Glimmora {

namespace {

/// Every kind of shape, so that a new tool learns all of them.
const PhotoCore::ShapeType PAINT_TOOLS_ALL_SHAPES = static_cast<PhotoCore::ShapeType>(0x7fff);
/// The status and change kind of the announcements a new tool gets.
constexpr int32_t PAINT_TOOLS_ANNOUNCEMENT = 7;

PhotoCore::IDrawerEventHandler* DrawerHandlerOf(const boost::intrusive_ptr<IDrawingTool>& tool)
{
    return dynamic_cast<PhotoCore::IDrawerEventHandler*>(tool.get());
}

void AnnounceShapes(PhotoCore::IDrawerEventHandler& handler, const std::vector<PhotoCore::ShapeInfo>& shapes)
{
    for (const PhotoCore::ShapeInfo& shape : shapes) {
        PhotoCore::IDrawerEventHandler::DrawerEventShapeItem event;
        event.file = __FILE__;
        event.line = __LINE__;
        event.shape = shape;
        event.changeKind = PAINT_TOOLS_ANNOUNCEMENT;
        handler.HandleChangeShapeItem(event);
    }
}

[[noreturn]] void ThrowNoPaintTool(const std::string& mode)
{
    boost::throw_exception(std::invalid_argument("PaintTool does not exist for mode: " + mode + "\n" + GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

} // namespace

PaintDrawingTools::PaintDrawingTools(QGraphicsView& view, IToolTip& toolTip)
    : activeMode(PaintTools::EMPTY),
      previousMode(PaintTools::EMPTY),
      restorableMode(PaintTools::EMPTY),
      view(&view),
      toolTip(&toolTip)
{
    auto* emptyButton = new ToolActivator(&view);
    emptyButton->setObjectName("emptyButton");
    connect(this, SIGNAL(destroyed()), emptyButton, SLOT(deleteLater()));
    AddControlToGroup(emptyButton, PaintTools::EMPTY);

    if (s_paintModes.find(PaintTools::EMPTY) == s_paintModes.end()) {
        PaintMode empty;
        empty.toolsId = -1;
        empty.drawingToolCreator = &DrawingToolEmpty::Create;
        empty.settingsPainterCreator = &PhotoCore::SettingsPainter::Create;
        empty.statisticSettings =
            PhotoCore::StatisticSettings(std::string(), PhotoCore::StatisticSettings::Parameters());
        s_paintModes.emplace(PaintTools::EMPTY, empty);
    }

    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS, this,
                                             SLOT(UpdateSettings()), false);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::DRAWING_TOOL_CHANGED, this,
                                            SIGNAL(drawingToolChanged(int)), false);

    connect(
        &buttonGroup, QOverload<int, bool>::of(&QButtonGroup::buttonToggled), &buttonGroup,
        [this](int id, bool checked) {
            if (checked)
                emit drawingToolChanged(id);
        },
        Qt::DirectConnection);
}

PaintDrawingTools::~PaintDrawingTools() = default;

void PaintDrawingTools::AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode)
{
    button->setCheckable(true);
    buttonGroup.addButton(button, -1);
    connect(button, &QAbstractButton::clicked, this, [this, mode] { ConfigurePainter(mode); });
    buttons[mode] = button;
}

void PaintDrawingTools::AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      BrushSettingsFactory brushSettings)
{
    settingsCreators[mode] = std::move(brushSettings);
    AddControlToGroup(button, mode);
}

void PaintDrawingTools::AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                             PainterConfigurator configurePainter)
{
    configurators[mode] = std::move(configurePainter);
    AddControlToGroup(button, mode);
}

void PaintDrawingTools::AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                             BrushSettingsFactory brushSettings,
                                                             PainterConfigurator configurePainter)
{
    configurators[mode] = std::move(configurePainter);
    AddControlWithSettingsToGroup(button, mode, std::move(brushSettings));
}

void PaintDrawingTools::ActivateMode(const std::string& mode)
{
    const auto found = buttons.find(mode);
    // A panel that went away took its button along: that mode has no control
    // any more.
    if (found == buttons.end() || !found->second) {
        LOG(ERROR) << "Undefined control for PaintTools: " << mode;
        return;
    }
    found->second->click();
}

bool PaintDrawingTools::IsModeRestorable(const std::string& mode) const
{
    static const std::set<std::string> compareModes{PaintTools::ORIGINAL_IMAGE, PaintTools::ORIGINAL_SIDE_BY_SIDE};
    return compareModes.count(mode) == 0;
}

const std::string& PaintDrawingTools::GetActiveMode() const
{
    return activeMode;
}

const std::string& PaintDrawingTools::GetPreviousMode() const
{
    return previousMode;
}

const std::string& PaintDrawingTools::GetRestorableMode() const
{
    return restorableMode;
}

void PaintDrawingTools::OnScaleChanged(double value)
{
    scale = value;
    UpdateSettings();
}

void PaintDrawingTools::OnCanvasScaleChanged(double value)
{
    canvasScale = value;
    UpdateSettings();
}

QAbstractButton* PaintDrawingTools::GetActiveButton() const
{
    return buttonGroup.checkedButton();
}

void PaintDrawingTools::ReconfigurePainterSettings()
{
    ConfigurePainter(GetActiveMode());
}

const IPaintToolsRegistrator::PaintMode& PaintDrawingTools::FindMode(const std::string& mode) const
{
    const auto found = s_paintModes.find(mode);
    if (found == s_paintModes.end())
        ThrowNoPaintTool(mode);
    return found->second;
}

void PaintDrawingTools::ConfigurePainter(const std::string& modeName)
{
    if (!drawer)
        return;
    // A copy: the name may be the active mode itself, which changes below.
    const std::string mode = modeName;
    const auto found = s_paintModes.find(mode);
    if (found == s_paintModes.end()) {
        LOG(ERROR) << "Undefined paint tool.";
        boost::throw_exception(std::invalid_argument(std::string("Unsupported paint mode.\n") + GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    }
    if (currentTool)
        currentTool->cancelDrawing();
    if (mode != activeMode) {
        previousMode = activeMode;
        activeMode = mode;
        if (IsModeRestorable(mode))
            restorableMode = mode;
        GetDrawingToolForCurrentPaintMode(false);
    }

    const PaintMode& record = found->second;
    const boost::intrusive_ptr<PhotoCore::ISettingsPainter> painter = record.settingsPainterCreator();
    painter->SetStatisticSettings(record.statisticSettings);
    painter->SetCurrentTool(static_cast<PhotoCore::IToolsId::Value>(record.toolsId));
    const auto configurator = configurators.find(mode);
    if (configurator != configurators.end() && configurator->second)
        configurator->second(painter);
    drawer->SetSettingsPainter(painter, nullptr);
    UpdateSettings();
}

boost::intrusive_ptr<IDrawingTool> PaintDrawingTools::GetDrawingToolForCurrentPaintMode(bool reuseCurrent) const
{
    if (reuseCurrent && currentTool)
        return currentTool;
    if (currentTool) {
        currentTool->cancelDrawing();
        currentTool->setActive(false);
    }
    CreateDrawingTool();
    if (currentTool)
        currentTool->setActive(true);

    if (IsModeRestorable(activeMode)) {
        IToolTip::Init init;
        init.provider = std::shared_ptr<IToolTipProvider>(dynamic_cast<IToolTipProvider*>(currentTool.get()),
                                                          [](IToolTipProvider*) {});
        init.hideDelay = 12000;
        init.offsetX = 30;
        init.offsetY = 30;
        init.target = nullptr;
        init.anchorPosition = static_cast<Position>(Bottom | Right);
        init.tipAlignment = 0;
        toolTip->showToolTip(init);
    }
    return currentTool;
}

boost::intrusive_ptr<IDrawingTool>
PaintDrawingTools::MakeCachedTool(const std::string& mode, const std::shared_ptr<IWorkspaceController>& controller,
                                  const std::vector<PhotoCore::ShapeInfo>& shapes) const
{
    const PaintMode& record = FindMode(mode);
    boost::intrusive_ptr<IDrawingTool> tool = record.drawingToolCreator(*view, drawer);
    PhotoCore::IDrawerEventHandler* handler = DrawerHandlerOf(tool);
    if (handler && controller) {
        controller->RegisterDrawerEventHandler(handler);
        PhotoCore::IDrawerEventHandler::DrawerEventFrame frame;
        frame.file = __FILE__;
        frame.line = __LINE__;
        frame.status = PAINT_TOOLS_ANNOUNCEMENT;
        handler->HandleFrame(frame);
        AnnounceShapes(*handler, shapes);
    }
    cachedTools[mode] = tool;
    return tool;
}

std::vector<PhotoCore::ShapeInfo> PaintDrawingTools::Shapes() const
{
    return drawer ? drawer->GetShapes(PAINT_TOOLS_ALL_SHAPES) : std::vector<PhotoCore::ShapeInfo>();
}

void PaintDrawingTools::CreateDrawingTool() const
{
    const std::shared_ptr<IWorkspaceController> controller = GetWorkspaceController(false);
    if (controller && currentTool && !dynamic_cast<INeedsCaching*>(currentTool.get()))
        if (PhotoCore::IDrawerEventHandler* handler = DrawerHandlerOf(currentTool))
            controller->UnregisterDrawerEventHandler(handler);

    if (s_cachedPaintModes.count(activeMode) != 0) {
        const auto cached = cachedTools.find(activeMode);
        // A mode cached after this image was opened has no tool yet: it is
        // made now, as it would have been with the image.
        currentTool = cached != cachedTools.end() ? cached->second : MakeCachedTool(activeMode, controller, Shapes());
        if (currentTool)
            currentTool->updateCursor();
        return;
    }

    const PaintMode& record = FindMode(activeMode);
    currentTool.reset();
    VLOG(30) << "Trying to create drawing tool " << activeMode;
    currentTool = record.drawingToolCreator(*view, drawer);
    VLOG(30) << "Drawing tool " << activeMode << " created";
    PhotoCore::IDrawerEventHandler* handler = DrawerHandlerOf(currentTool);
    if (controller && handler) {
        controller->RegisterDrawerEventHandler(handler);
        AnnounceShapes(*handler, Shapes());
    }
}

void PaintDrawingTools::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    if (const std::shared_ptr<IWorkspaceController> old = GetWorkspaceController(false)) {
        for (const auto& entry : cachedTools)
            if (PhotoCore::IDrawerEventHandler* handler = DrawerHandlerOf(entry.second))
                old->UnregisterDrawerEventHandler(handler);
        // The old controller may outlive the tool it would otherwise keep
        // calling.
        if (currentTool && !dynamic_cast<INeedsCaching*>(currentTool.get()))
            if (PhotoCore::IDrawerEventHandler* handler = DrawerHandlerOf(currentTool))
                old->UnregisterDrawerEventHandler(handler);
    }
    IWorkspaceUser::SetWorkspaceController(controller);

    activeMode = PaintTools::EMPTY;
    restorableMode = activeMode;
    scale = 100.0;
    currentTool.reset();
    drawer.reset();
    cachedTools.clear();

    const std::shared_ptr<IWorkspaceController> current = GetWorkspaceController(false);
    if (!current)
        return;
    drawer = current->GetGlimmoraDrawer();
    const std::vector<PhotoCore::ShapeInfo> shapes = Shapes();
    for (const std::string& mode : s_cachedPaintModes)
        MakeCachedTool(mode, current, shapes);
}

void PaintDrawingTools::UpdateSettings()
{
    const auto creator = settingsCreators.find(activeMode);
    if (creator == settingsCreators.end())
        return;
    const std::unique_ptr<IBasePaintBrushSettings> settings = creator->second();
    settings->SetScale(double(int(scale + 0.5)) * canvasScale);
    ConfigureBrush(settings->GetSettings());
}

void PaintDrawingTools::ConfigureBrush(const PhotoCore::SettingsBrush& brush) const
{
    // Reached only for a mode with a brush, which becomes active only while
    // an image is open; without one there is nothing to paint on.
    if (!drawer)
        return;
    drawer->SetBrushSettings(brush);
    if (!currentTool)
        GetDrawingToolForCurrentPaintMode(false);
    if (currentTool)
        currentTool->updateCursor();
}

void PaintDrawingTools::UpdatePainterSettings()
{
    if (!drawer)
        return;
    if (!drawer->GetSettingsPainter()) {
        ReconfigurePainterSettings();
        return;
    }
    const std::string mode = activeMode;
    if (currentTool)
        currentTool->cancelDrawing();
    const boost::intrusive_ptr<PhotoCore::ISettingsPainter> clone = drawer->GetSettingsPainter()->Clone();
    const auto configurator = configurators.find(mode);
    if (configurator == configurators.end() || !configurator->second)
        return;
    configurator->second(clone);
    drawer->SetSettingsPainter(clone, nullptr);
    UpdateSettings();
}

} // namespace Orvane::Glimmora
