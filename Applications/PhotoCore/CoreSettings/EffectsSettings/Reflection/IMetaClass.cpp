#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClass.h"

namespace Orvane::Reflection {

IMetaClass::~IMetaClass() = default;

} // namespace Orvane::Reflection
