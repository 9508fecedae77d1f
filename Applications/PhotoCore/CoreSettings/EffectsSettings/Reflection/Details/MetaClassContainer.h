#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClassContainer.h"
#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <memory>
#include <string>

namespace Orvane::Reflection {

/// The meta classes by the class id each reports (GetClassId). The one
/// process-wide container (Instance) is created at its first use and filled by
/// the wrappers' RegisterMetaClass while the library loads, on the loading
/// thread; afterwards it is only read, from any thread, without locks.
class GLIMMORAPHOTOCORE_EXPORT MetaClassContainer final : public IMetaClassContainer
{
public:
    /// The process-wide container; every call answers the same one.
    static std::shared_ptr<MetaClassContainer> Instance();

    MetaClassContainer();
    ~MetaClassContainer() override;

    /// Files the meta class under its class id, unless that id is taken: the
    /// first meta class of an id stays.
    MetaClassContainer& Register(const std::shared_ptr<IMetaClass>& metaClass);

    std::shared_ptr<IMetaClass> FindMetaClass(const std::string& classId) const override;
    std::string FindClassId(const Proc::Settings& settings) const override;

private:
    std::map<std::string, std::shared_ptr<IMetaClass>> m_metaClasses;
};

} // namespace Orvane::Reflection
