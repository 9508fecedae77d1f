#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/InvokeEffectHelper.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Details/UtilTables.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Glimmora {

namespace {

[[noreturn]] void ThrowNotRegistered(const char* operation, const std::string& name, const std::string& classId)
{
    boost::throw_exception(std::invalid_argument(operation + name + " function is not registerd for effect " + classId
                                                 + "\n" + GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

std::shared_ptr<Reflection::IMetaClass> MetaClass(const std::string& classId)
{
    return PhotoCore::GetReflectionContainer()->FindMetaClass(classId);
}

} // namespace

double InvokeEffectHelper::InvokeGet(const std::string& name,
                                     const boost::intrusive_ptr<const PhotoCore::IEffectSettings>& settings)
{
    const std::string classId = settings->GetClassId();
    if (const std::shared_ptr<Reflection::IMetaClass> meta = MetaClass(classId))
        return meta->GetDouble(settings->GetEffectSettings(), name);
    const auto getter = UtilTables::EFFECT_GETTERS.find({classId, name});
    if (getter == UtilTables::EFFECT_GETTERS.end())
        ThrowNotRegistered("Get", name, classId);
    return getter->second(settings);
}

void InvokeEffectHelper::InvokeSet(const std::string& name,
                                   const boost::intrusive_ptr<PhotoCore::IEffectSettings>& settings, double value)
{
    const std::string classId = settings->GetClassId();
    if (const std::shared_ptr<Reflection::IMetaClass> meta = MetaClass(classId)) {
        meta->SetDouble(settings->GetEffectSettingsRef(), name, value);
        return;
    }
    const auto setter = UtilTables::EFFECT_SETTERS.find({classId, name});
    if (setter == UtilTables::EFFECT_SETTERS.end())
        ThrowNotRegistered("Set", name, classId);
    setter->second(settings, value);
}

bool InvokeEffectHelper::MethodExists(const std::string& name, const std::string& classId)
{
    if (const std::shared_ptr<Reflection::IMetaClass> meta = MetaClass(classId))
        return meta->GetPropertyType(name) != int(Reflection::PropertyType::None);
    return UtilTables::EFFECT_GETTERS.count({classId, name}) != 0
           && UtilTables::EFFECT_SETTERS.count({classId, name}) != 0;
}

} // namespace Orvane::Glimmora
