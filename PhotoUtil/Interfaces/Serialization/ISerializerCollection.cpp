#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

namespace Orvane::PhotoUtil {

ISerializerCollection::~ISerializerCollection() = default;

} // namespace Orvane::PhotoUtil
