#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// What happens to one parameter key of a statistics event: a value found in
/// `values` is replaced by the mapped value (any other passes unchanged), and
/// the key becomes `newKey` unless that is empty.
struct StatisticKeyRename
{
    std::map<std::string, std::string> values;
    std::string newKey;
};

/// How the parameters of one event are shaped before the statistics sink
/// receives them: `prepare` condenses raw values first, then the dropped keys
/// and the library-wide ignored keys (StatisticIgnoredKeys) go, the renamed
/// keys take their new key and value, and a non-empty `eventRename` replaces
/// the event name. When two keys end up under one name, the one first in key
/// order keeps its value.
/// @code
/// PhotoCore::StatisticRule rule({"frameSize"}, {{"UOM", {{{"3", "inches"}}, ""}}}, "", [](auto&) {});
/// rule.Apply(name, parameters); // {"UOM": "3", "frameSize": "4"} -> {"UOM": "inches"}
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT StatisticRule
{
public:
    typedef std::map<std::string, std::string> Parameters;
    typedef std::function<void(Parameters&)> Prepare;

    /// The rule of an event reported without parameters: its prepare step
    /// empties the map.
    StatisticRule();
    StatisticRule(std::vector<std::string> droppedKeys, std::map<std::string, StatisticKeyRename> keyRenames,
                  std::string eventRename, Prepare prepare);

    /// Shapes the map in place. A rule whose prepare step is empty skips
    /// that step: shaping statistics must never fail the operation that
    /// reports them.
    void Apply(std::string& eventName, Parameters& parameters) const;

    std::vector<std::string> droppedKeys;
    std::map<std::string, StatisticKeyRename> keyRenames;
    std::string eventRename;
    Prepare prepare;
};

} // namespace Orvane::PhotoCore
