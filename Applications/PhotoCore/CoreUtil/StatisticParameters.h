#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>

namespace Orvane::PhotoUtil {
class ISerializableBase;
}

namespace Orvane::PhotoCore {

// The parameters of a usage-statistics event as the sink receives them. A few
// events are never reported; for the others, the rule kept for the event name
// (or, for an effect's settings, its class id) drops internal keys, renames
// keys and values into the statistics vocabulary and condenses raw shape
// values into readable ones.
// @code
// std::map<std::string, std::string> parameters;
// std::string name = Proc::SettingsResizer::CLASS_ID + PhotoCore::IStatisticsEventHandler::SUFFIX_APPLIED;
// if (PhotoCore::MakeStatisticParametersFromSettings(name, *resize, parameters))
//     handler->TrackEventString(name, parameters); // {"UOM": "inches", ...}
// @endcode

/// Whether a paint stroke of the tool (the painter's class id or the tool name
/// it reports) goes unreported.
GLIMMORAPHOTOCORE_EXPORT bool IsStatisticSingleClass(const std::string& classId);

/// False, leaving the output as it is, for an event that is never reported.
/// Otherwise the output becomes the input (the two may be one map) shaped by
/// the rule of the event name, if any, and true is returned. The rule may
/// rename the event.
GLIMMORAPHOTOCORE_EXPORT bool MakeStatisticParameters(std::string& eventName,
                                                      const std::map<std::string, std::string>& input,
                                                      std::map<std::string, std::string>& output);

/// False, leaving the output as it is, for an event that is never reported.
/// Otherwise the top-level values of the settings' stored form are added to
/// the output (entries already there win; flags as "YES" or "NO", other values
/// as text; groups, lists and empty texts left out), shaped by the rule of the
/// settings' class id, or, without one, stripped of the keys no report shows;
/// true is returned.
GLIMMORAPHOTOCORE_EXPORT bool MakeStatisticParametersFromSettings(std::string& eventName,
                                                                  const PhotoUtil::ISerializableBase& settings,
                                                                  std::map<std::string, std::string>& output);

} // namespace Orvane::PhotoCore
