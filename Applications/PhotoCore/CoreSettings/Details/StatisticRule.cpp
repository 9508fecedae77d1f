#include "Applications/PhotoCore/CoreSettings/Details/StatisticRule.h"

#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"

#include <algorithm>
#include <utility>

namespace Orvane::PhotoCore {

namespace {

bool Listed(const std::vector<std::string>& list, const std::string& key)
{
    return std::find(list.begin(), list.end(), key) != list.end();
}

} // namespace

StatisticRule::StatisticRule() : prepare([](Parameters& parameters) { parameters.clear(); })
{
}

StatisticRule::StatisticRule(std::vector<std::string> droppedKeys, std::map<std::string, StatisticKeyRename> keyRenames,
                             std::string eventRename, Prepare prepare)
    : droppedKeys(std::move(droppedKeys)),
      keyRenames(std::move(keyRenames)),
      eventRename(std::move(eventRename)),
      prepare(std::move(prepare))
{
}

void StatisticRule::Apply(std::string& eventName, Parameters& parameters) const
{
    if (prepare)
        prepare(parameters);

    Parameters shaped;
    for (const auto& [key, value] : parameters) {
        if (Listed(droppedKeys, key) || Listed(StatisticIgnoredKeys, key))
            continue;
        const auto rename = keyRenames.find(key);
        if (rename == keyRenames.end()) {
            shaped.emplace(key, value);
            continue;
        }
        const StatisticKeyRename& how = rename->second;
        const auto mapped = how.values.find(value);
        // emplace keeps a key that is there: the first in key order wins.
        shaped.emplace(how.newKey.empty() ? key : how.newKey, mapped == how.values.end() ? value : mapped->second);
    }

    if (!eventRename.empty())
        eventName = eventRename;
    parameters.swap(shaped);
}

} // namespace Orvane::PhotoCore
