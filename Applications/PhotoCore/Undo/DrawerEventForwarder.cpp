#include "Applications/PhotoCore/Undo/DrawerEventForwarder.h"

namespace Orvane::PhotoCore {

namespace {

// The handlers get a copy of their own: one of them may destroy whatever the
// raising code's record lived in while the others still read it.
template <typename Event, typename Call>
void Forward(Core::EventHandlerList<IDrawerEventHandler, Core::SyncExecutePolicy>& handlers, const Event& event,
             Call call)
{
    const Event copy(event);
    handlers.NotifyAll([&](IDrawerEventHandler* handler) { (handler->*call)(copy); });
}

} // namespace

DrawerEventForwarder::DrawerEventForwarder() = default;
DrawerEventForwarder::DrawerEventForwarder(const DrawerEventForwarder& other) = default;
DrawerEventForwarder& DrawerEventForwarder::operator=(const DrawerEventForwarder&) = default;
DrawerEventForwarder::~DrawerEventForwarder() = default;

void DrawerEventForwarder::HandleUndo(const DrawerEventUndo& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleUndo);
}

void DrawerEventForwarder::HandleFrame(const DrawerEventFrame& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleFrame);
}

void DrawerEventForwarder::HandleChangeToSave(const DrawerEventChangeToSave& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleChangeToSave);
}

void DrawerEventForwarder::HandleFrameTemporary(const DrawerEventFrameTemporary& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleFrameTemporary);
}

void DrawerEventForwarder::HandleForeground(const DrawerEventForeground& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleForeground);
}

void DrawerEventForwarder::HandleToolIdChange(const DrawerEventToolIdChange& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleToolIdChange);
}

void DrawerEventForwarder::HandleChangeShapeItem(const DrawerEventShapeItem& event)
{
    Forward(*this, event, &IDrawerEventHandler::HandleChangeShapeItem);
}

} // namespace Orvane::PhotoCore
