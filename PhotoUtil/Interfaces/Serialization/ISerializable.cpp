#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

namespace Orvane::PhotoUtil {

const std::string& ISerializable::GetClassId() const
{
    // Function-local, so that a static initialiser of any library may already
    // ask for it.
    static const std::string empty;
    return empty;
}

ISerializable::~ISerializable() = default;

} // namespace Orvane::PhotoUtil
