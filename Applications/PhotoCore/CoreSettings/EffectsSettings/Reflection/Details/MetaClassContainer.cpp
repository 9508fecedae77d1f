#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaClassContainer.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClass.h"
#include "ParamCore/Settings.h"

namespace Orvane::Reflection {

std::shared_ptr<MetaClassContainer> MetaClassContainer::Instance()
{
    static const std::shared_ptr<MetaClassContainer> instance = std::make_shared<MetaClassContainer>();
    return instance;
}

MetaClassContainer::MetaClassContainer() = default;
MetaClassContainer::~MetaClassContainer() = default;

MetaClassContainer& MetaClassContainer::Register(const std::shared_ptr<IMetaClass>& metaClass)
{
    m_metaClasses.try_emplace(metaClass->GetClassId(), metaClass);
    return *this;
}

std::shared_ptr<IMetaClass> MetaClassContainer::FindMetaClass(const std::string& classId) const
{
    const auto it = m_metaClasses.find(classId);
    return it == m_metaClasses.end() ? nullptr : it->second;
}

std::string MetaClassContainer::FindClassId(const Proc::Settings& settings) const
{
    // Every meta class is filed under its own class id, so the object's class
    // id is the key when the class has one.
    const auto it = m_metaClasses.find(settings.GetClassId());
    return it == m_metaClasses.end() ? std::string() : it->first;
}

} // namespace Orvane::Reflection
