#include "Applications/PhotoCore/CoreSettings/SpecialApplyHandlers.h"

namespace Orvane::PhotoCore {

SpecialApplyHandlers::Handler SpecialApplyHandlers::Find(const std::string& classId)
{
    for (const auto& row : GetRows()) {
        if (row.first == classId)
            return row.second;
    }
    return DEFAULT;
}

} // namespace Orvane::PhotoCore
