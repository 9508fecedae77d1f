#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <memory>
#include <string>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::Reflection {

class IMetaClass;

/// The process-wide set of meta classes, one per parameter class that an
/// effect-settings wrapper reflects, keyed by the class's CLASS_ID. It is
/// filled while the editor core loads and only read afterwards, from any
/// thread. Reach it through PhotoCore::GetReflectionContainer.
class GLIMMORAPHOTOCORE_EXPORT IMetaClassContainer
{
public:
    virtual ~IMetaClassContainer();

    /// The meta class registered under the class id (exact bytes), or null.
    virtual std::shared_ptr<IMetaClass> FindMetaClass(const std::string& classId) const = 0;
    /// The id under which the meta class of the parameters' class is
    /// registered; empty when there is none.
    virtual std::string FindClassId(const Proc::Settings& settings) const = 0;
};

} // namespace Orvane::Reflection
