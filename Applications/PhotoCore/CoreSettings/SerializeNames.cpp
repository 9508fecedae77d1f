#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"

#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::SerializeNames {

std::optional<int> GetBorderShape(const std::string& name)
{
    for (const auto& entry : BorderShapeNames)
        if (entry.first == name)
            return entry.second;
    return std::nullopt;
}

const std::string* GetBorderShapeName(int shape)
{
    for (const auto& entry : BorderShapeNames)
        if (entry.second == shape)
            return &entry.first;
    return nullptr;
}

} // namespace Orvane::PhotoCore::SerializeNames
