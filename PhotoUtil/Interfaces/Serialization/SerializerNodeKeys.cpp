#include "PhotoUtil/Interfaces/Serialization/Details/SerializerNodeKeys.h"

namespace Orvane::PhotoUtil {

const std::string& SerializerNodeKeys::Name()
{
    static const std::string key("name");
    return key;
}

const std::string& SerializerNodeKeys::Data()
{
    static const std::string key("data");
    return key;
}

} // namespace Orvane::PhotoUtil
