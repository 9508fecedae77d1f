#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClassContainer.h"

namespace Orvane::Reflection {

IMetaClassContainer::~IMetaClassContainer() = default;

} // namespace Orvane::Reflection
