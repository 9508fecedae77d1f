#include "Applications/PhotoCore/CoreUtil/DrawerEventHandler.h"

namespace Orvane::PhotoCore {

DrawerEventHandler::DrawerEventHandler() = default;
DrawerEventHandler::DrawerEventHandler(const DrawerEventHandler& other) = default;
DrawerEventHandler& DrawerEventHandler::operator=(const DrawerEventHandler& other) = default;
DrawerEventHandler::~DrawerEventHandler() = default;

void DrawerEventHandler::HandleUndo(const DrawerEventUndo& event)
{
    OnUndo(event);
}

void DrawerEventHandler::HandleFrame(const DrawerEventFrame& event)
{
    OnFrame(event);
}

void DrawerEventHandler::HandleChangeToSave(const DrawerEventChangeToSave& event)
{
    OnChangeToSave(event);
}

void DrawerEventHandler::HandleFrameTemporary(const DrawerEventFrameTemporary& event)
{
    OnFrameTemporary(event);
}

void DrawerEventHandler::HandleForeground(const DrawerEventForeground& event)
{
    OnForeground(event);
}

void DrawerEventHandler::HandleToolIdChange(const DrawerEventToolIdChange& event)
{
    OnToolIdChange(event);
}

void DrawerEventHandler::HandleChangeShapeItem(const DrawerEventShapeItem& event)
{
    OnChangeShapeItem(event);
}

void DrawerEventHandler::OnUndo(const DrawerEventUndo& /*event*/)
{
}
void DrawerEventHandler::OnFrame(const DrawerEventFrame& /*event*/)
{
}
void DrawerEventHandler::OnChangeToSave(const DrawerEventChangeToSave& /*event*/)
{
}
void DrawerEventHandler::OnFrameTemporary(const DrawerEventFrameTemporary& /*event*/)
{
}
void DrawerEventHandler::OnForeground(const DrawerEventForeground& /*event*/)
{
}
void DrawerEventHandler::OnToolIdChange(const DrawerEventToolIdChange& /*event*/)
{
}
void DrawerEventHandler::OnChangeShapeItem(const DrawerEventShapeItem& /*event*/)
{
}

} // namespace Orvane::PhotoCore
