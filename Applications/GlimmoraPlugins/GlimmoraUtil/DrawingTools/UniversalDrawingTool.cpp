#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/UniversalDrawingTool.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRequestCurrentDrawingTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IDrawingToolProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "XylException/Exception.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

namespace Orvane::Glimmora {

UniversalDrawingTool::UniversalDrawingTool(const std::weak_ptr<IDrawingToolProvider>& provider) : m_provider(provider)
{
    using Ids = GlimmoraInt::IObjectsConnectorID;
    Util::ObjectsConnector::registerEmitter(Ids::UNHANDLED_KEY_EVENT, this, SIGNAL(unhandledKeyEvent(QKeyEvent*)),
                                            false);
    Util::ObjectsConnector::registerReceiver(Ids::UI_CONTROL_USED, this, SLOT(cancelDrawing()), false);
    Util::ObjectsConnector::registerReceiver(Ids::REQUEST_CURRENT_DRAWING_TOOL, this,
                                             SLOT(OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool&)), false);
}

UniversalDrawingTool::~UniversalDrawingTool() = default;

boost::intrusive_ptr<IDrawingTool> UniversalDrawingTool::GetCurrentDrawingTool() const
{
    const std::shared_ptr<IDrawingToolProvider> provider = m_provider.lock();
    if (!provider)
        boost::throw_exception(
            std::logic_error(std::string("The drawingToolProvider is not defined or already destroyed.\n")
                             + GetCallStack()),
            BOOST_CURRENT_LOCATION);
    return provider->GetDrawingToolForCurrentPaintMode(true);
}

void UniversalDrawingTool::setActive(bool)
{
}

void UniversalDrawingTool::cancelDrawing()
{
    try {
        if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
            tool->cancelDrawing();
    } catch (const std::logic_error&) {
        // The window's controls outlive the registry at shutdown.
    }
}

bool UniversalDrawingTool::HandleLeaveEvent(QEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleLeaveEvent(event);
}

bool UniversalDrawingTool::HandleKeyPressEvent(QKeyEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    if (tool && tool->HandleKeyPressEvent(event))
        return true;
    emit unhandledKeyEvent(event);
    return false;
}

bool UniversalDrawingTool::HandleKeyReleaseEvent(QKeyEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleKeyReleaseEvent(event);
}

bool UniversalDrawingTool::HandleContextMenuEvent(QContextMenuEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleContextMenuEvent(event);
}

bool UniversalDrawingTool::HandleMousePressEvent(QMouseEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleMousePressEvent(event);
}

bool UniversalDrawingTool::HandleMouseMoveEvent(QMouseEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleMouseMoveEvent(event);
}

bool UniversalDrawingTool::HandleMouseReleaseEvent(QMouseEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleMouseReleaseEvent(event);
}

bool UniversalDrawingTool::HandleMouseDoubleClickEvent(QMouseEvent* event)
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->HandleMouseDoubleClickEvent(event);
}

void UniversalDrawingTool::HandlePaintEvent(QPaintEvent* event, QPaintDevice* device)
{
    if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
        tool->HandlePaintEvent(event, device);
}

void UniversalDrawingTool::HandleResetWorkspaceController()
{
    if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
        tool->HandleResetWorkspaceController();
}

void UniversalDrawingTool::updateCursor()
{
    if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
        tool->updateCursor();
}

QPixmap UniversalDrawingTool::GetCursorImage(double scale, CursorType type, bool drawOutline) const
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool ? tool->GetCursorImage(scale, type, drawOutline) : QPixmap();
}

bool UniversalDrawingTool::NeedDiscardChanges() const
{
    const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool();
    return tool && tool->NeedDiscardChanges();
}

void UniversalDrawingTool::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    GetCurrentDrawingTool();
}

void UniversalDrawingTool::OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request) const
{
    if (const boost::intrusive_ptr<IDrawingTool> tool = GetCurrentDrawingTool())
        request.SetDrawingTool(*tool);
}

} // namespace Orvane::Glimmora
