#include "PhotoUtil/Interfaces/Format/Settings.h"

namespace Orvane::PhotoUtil {

std::string Settings::Name(const std::string& name, const std::string& tag, const std::string& group)
{
    std::string key;
    key.reserve(group.size() + 1 + name.size() + tag.size());
    if (!group.empty())
        key.append(group).append("/");
    key.append(name).append(tag);
    return key;
}

} // namespace Orvane::PhotoUtil
