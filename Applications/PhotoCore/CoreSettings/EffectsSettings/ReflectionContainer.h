#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClass.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClassContainer.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/PropertyType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <memory>

namespace Orvane::PhotoCore {

/// The process-wide container of the meta classes through which effect
/// parameters are read and written by name. Every call answers the same
/// container, created at its first use and complete once the library has
/// loaded:
/// @code
/// const std::shared_ptr<Reflection::IMetaClass> meta =
///     PhotoCore::GetReflectionContainer()->FindMetaClass(effect->GetClassId());
/// const double radius = meta->GetDouble(effect->GetEffectSettings(), "Radius");
/// @endcode
GLIMMORAPHOTOCORE_EXPORT std::shared_ptr<Reflection::IMetaClassContainer> GetReflectionContainer();

} // namespace Orvane::PhotoCore
