#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"

namespace Orvane::PhotoUtil {

ISerializableBase::~ISerializableBase() = default;

} // namespace Orvane::PhotoUtil
