#include "Applications/PhotoCore/Core/EventPublications.h"

#include <functional>

namespace Orvane::PhotoCore {

using std::placeholders::_1;

void PublishDrawerEventFrame(DrawerEventHandlerList& handlers, const IDrawerEventHandler::DrawerEventFrame& event)
{
    handlers.NotifyAll(std::bind(&IDrawerEventHandler::HandleFrame, _1, event));
}

void PublishDrawerEventForeground(DrawerEventHandlerList& handlers,
                                  const IDrawerEventHandler::DrawerEventForeground& event)
{
    handlers.NotifyAll(std::bind(&IDrawerEventHandler::HandleForeground, _1, event));
}

void PublishDrawerEventFrameTemporary(DrawerEventHandlerList& handlers,
                                      const IDrawerEventHandler::DrawerEventFrameTemporary& event)
{
    handlers.NotifyAll(std::bind(&IDrawerEventHandler::HandleFrameTemporary, _1, event));
}

void PublishStatisticEvent(StatisticsEventHandlerList& handlers, const std::string& name,
                           const std::map<std::string, std::string>& parameters, bool trackOnce)
{
    const auto track =
        trackOnce ? &IStatisticsEventHandler::TrackOnceEventString : &IStatisticsEventHandler::TrackEventString;
    handlers.NotifyAll(std::bind(track, _1, name, parameters));
}

void PublishCoreEventThrow(CoreEventHandlerList& handlers, const ICoreEventHandler::ThrowEvent& event)
{
    handlers.NotifyAll(std::bind(&ICoreEventHandler::Throw, _1, event));
}

void PublishCoreEventSaved(CoreEventHandlerList& handlers, const ICoreEventHandler::SavedEvent& event)
{
    handlers.NotifyAll(std::bind(&ICoreEventHandler::Saved, _1, event));
}

} // namespace Orvane::PhotoCore
