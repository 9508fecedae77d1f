#include "Applications/PhotoCore/CoreUtil/EffectsPriorityList.h"

#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "Proc/Settings/Blur/SettingsEffectInverseDiffusion.h"

#include <limits>

namespace Orvane::PhotoCore::CoreUtil {

EffectsPriorityList::EffectsPriorityList() = default;

EffectsPriorityList::~EffectsPriorityList() = default;

const std::map<std::string, int>& EffectsPriorityList::GetPriorityMap()
{
    // The sharpening that undoes a blur must see the image before anything
    // else changed it; the colour balance judges the finished picture.
    static const std::map<std::string, int> priorities = {
        {Proc::SettingsEffectInverseDiffusion::CLASS_ID, std::numeric_limits<int>::min() + 1},
        {Proc::SettingsEffectSmartBlur::CLASS_ID, std::numeric_limits<int>::max() - 1},
        {Proc::SettingsEffectColorBalance::CLASS_ID, std::numeric_limits<int>::max()},
    };
    return priorities;
}

int EffectsPriorityList::GetPriority(const std::string& classId)
{
    const std::map<std::string, int>& priorities = GetPriorityMap();
    const auto found = priorities.find(classId);
    return found == priorities.end() ? 0 : found->second;
}

bool EffectsPriorityList::Order::operator()(const Effect& a, const Effect& b) const
{
    const std::string& idA = a->GetClassId();
    const std::string& idB = b->GetClassId();
    const int rankA = GetPriority(idA);
    const int rankB = GetPriority(idB);
    if (rankA != rankB)
        return rankA < rankB;
    return idA < idB;
}

void EffectsPriorityList::Replace(EffectSet& set, const Effect& effect)
{
    set.erase(effect);
    set.insert(effect);
}

} // namespace Orvane::PhotoCore::CoreUtil
