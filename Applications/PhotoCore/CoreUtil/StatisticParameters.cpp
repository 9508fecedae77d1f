#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"

#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertyValueToString.h"

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

typedef std::map<std::string, std::string> Parameters;

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

/// The settings' top-level values as text, added to the map without
/// replacing what it holds.
void Flatten(const PhotoUtil::ISerializableBase& settings, Parameters& output)
{
    Core::Property root;
    settings.Serialize(PhotoUtil::SerializerProperty::Create(root));
    for (const Core::Property& child : root) {
        std::string text;
        switch (child.Type()) {
        case Core::PT_BOOL:
            text = IStatisticsEventHandler::GetFlagValue(Core::GetValue<bool>(child));
            break;
        case Core::PT_STRING:
        case Core::PT_DOUBLE:
        case Core::PT_INT64:
        case Core::PT_RATIONAL:
            text = Core::PropertyValueToString(child);
            break;
        case Core::PT_NONE:
            // A group or a list: its values are no top-level statistics.
            break;
        }
        if (!text.empty())
            output.emplace(child.Name(), std::move(text));
    }
}

} // namespace

bool IsStatisticSingleClass(const std::string& classId)
{
    return Contains(StatisticUntrackedPaintTools, classId);
}

bool MakeStatisticParameters(std::string& eventName, const Parameters& input, Parameters& output)
{
    if (Contains(StatisticExcludedEvents, eventName))
        return false;
    if (&input != &output)
        output = input;
    const auto rule = StatisticRules.find(eventName);
    if (rule != StatisticRules.end())
        rule->second.Apply(eventName, output);
    return true;
}

bool MakeStatisticParametersFromSettings(std::string& eventName, const PhotoUtil::ISerializableBase& settings,
                                         Parameters& output)
{
    if (Contains(StatisticExcludedEvents, eventName))
        return false;
    Flatten(settings, output);
    const auto rule = StatisticRules.find(settings.GetClassId());
    if (rule != StatisticRules.end()) {
        rule->second.Apply(eventName, output);
        return true;
    }
    for (const std::string& key : StatisticIgnoredKeys)
        output.erase(key);
    return true;
}

} // namespace Orvane::PhotoCore
