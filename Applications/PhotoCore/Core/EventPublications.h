#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

// The events the editor core publishes, each to every handler of its list, in
// registration order, on the calling thread. A handler that throws ends the
// publication and its error reaches the caller; handlers of the core's events
// are expected not to throw. The publication holds its own copy of the event,
// so a handler may destroy whatever the caller's record lived in.
// @code
// PublishDrawerEventFrame(*undo, {{"Applications/PhotoCore/Core/PhotoCoreThreads", "", 68}, 0});
// @endcode

using DrawerEventHandlerList = Core::EventHandlerList<IDrawerEventHandler, Core::SyncExecutePolicy>;
using CoreEventHandlerList = Core::EventHandlerList<ICoreEventHandler, Core::SyncExecutePolicy>;
using StatisticsEventHandlerList = Core::EventHandlerList<IStatisticsEventHandler, Core::SyncExecutePolicy>;

GLIMMORAPHOTOCORE_EXPORT void PublishDrawerEventFrame(DrawerEventHandlerList& handlers,
                                                      const IDrawerEventHandler::DrawerEventFrame& event);
GLIMMORAPHOTOCORE_EXPORT void PublishDrawerEventForeground(DrawerEventHandlerList& handlers,
                                                           const IDrawerEventHandler::DrawerEventForeground& event);
GLIMMORAPHOTOCORE_EXPORT void
PublishDrawerEventFrameTemporary(DrawerEventHandlerList& handlers,
                                 const IDrawerEventHandler::DrawerEventFrameTemporary& event);

/// A usage event, through the handlers' once-only operation when `trackOnce`.
GLIMMORAPHOTOCORE_EXPORT void PublishStatisticEvent(StatisticsEventHandlerList& handlers, const std::string& name,
                                                    const std::map<std::string, std::string>& parameters,
                                                    bool trackOnce);

GLIMMORAPHOTOCORE_EXPORT void PublishCoreEventThrow(CoreEventHandlerList& handlers,
                                                    const ICoreEventHandler::ThrowEvent& event);
GLIMMORAPHOTOCORE_EXPORT void PublishCoreEventSaved(CoreEventHandlerList& handlers,
                                                    const ICoreEventHandler::SavedEvent& event);

} // namespace Orvane::PhotoCore
