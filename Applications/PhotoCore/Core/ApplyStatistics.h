#pragma once

#include "Applications/PhotoCore/Core/AppliedStatistic.h"
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

class EffectsSettings;

// The usage event of an apply and the failure report of a failed one, both
// made from the request's effects and statistic settings:
// @code
// AppliedStatistic statistic = MakeApplyStatistic(statisticsHandlers, effects, !cancelled);
// ...
// PublishThrowEvent(coreHandlers, std::current_exception(), GetCurrentToolID(), effects, GetErrorParameters());
// @endcode

/// `text` without its "$" characters, followed by `tail` unless nothing is
/// left: "A$B" and "_APPLIED" give "AB_APPLIED", "" gives "".
GLIMMORAPHOTOCORE_EXPORT std::string JoinStatisticName(const std::string& text, const std::string& tail);

/// The usage event of an apply: the statistic settings' name joined with
/// "_APPLIED" (or "_CANCELED" when not applied) and the effects' parameters.
/// When the settings ask the core to send it, it is also published to the
/// handlers. An empty record when the settings have no name, for an excluded
/// event, and when making it fails (logged): statistics never fail an apply.
GLIMMORAPHOTOCORE_EXPORT AppliedStatistic MakeApplyStatistic(StatisticsEventHandlerList& handlers,
                                                             const EffectsSettings& effects, bool applied);

/// Reports a failed apply to the core-event handlers, named after the
/// statistic settings (their parameters added to the error parameters), or
/// after the tool when the settings have no name. When the report cannot be
/// made, the failure to make it is logged and nothing is published.
GLIMMORAPHOTOCORE_EXPORT void PublishThrowEvent(CoreEventHandlerList& handlers, std::exception_ptr error,
                                                IToolsId::Value toolId, const EffectsSettings& effects,
                                                const std::map<std::string, std::string>& errorParameters);

} // namespace Orvane::PhotoCore
