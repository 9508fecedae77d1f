#pragma once

#include <string>

namespace Orvane::PhotoUtil {

/// The two child keys of an object node. Function-local constants, so that they
/// hold their text whichever static initialiser asks first.
class SerializerNodeKeys
{
public:
    /// "name": the class id of the stored object.
    static const std::string& Name();
    /// "data": the keys the object wrote.
    static const std::string& Data();
};

} // namespace Orvane::PhotoUtil
