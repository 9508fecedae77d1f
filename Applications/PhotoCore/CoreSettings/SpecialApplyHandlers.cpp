#include "Applications/PhotoCore/CoreSettings/SpecialApplyHandlers.h"

namespace Orvane::PhotoCore {

SpecialApplyHandlers::Handler SpecialApplyHandlers::Find(const std::string& classId)
{
    // A scan rather than a map: the effects with a handler of their own are few.
    for (const auto& row : GetRows()) {
        if (row.first == classId)
            return row.second;
    }
    return DEFAULT;
}

} // namespace Orvane::PhotoCore
