#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

namespace Orvane::PhotoCore {

std::shared_ptr<Reflection::IMetaClassContainer> GetReflectionContainer()
{
    return Reflection::MetaClassContainer::Instance();
}

} // namespace Orvane::PhotoCore
