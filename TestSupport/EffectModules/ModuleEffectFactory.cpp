#include "TestSupport/EffectModules/ModuleEffectFactory.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Testing {

namespace {

template <class Creator>
Creator Find(const std::map<std::string, std::vector<std::pair<Creator, std::string>>>& registry,
             const std::string& classId, const std::string& implName)
{
    const auto entries = registry.find(classId);
    if (entries != registry.end())
        for (const auto& entry : entries->second)
            if (implName == Proc::ImplNames::DEFAULT || entry.second == implName)
                return entry.first;
    BOOST_THROW_EXCEPTION(Proc::EffectException() << TagDescription("Cannot find effect with class id: " + classId)
                                                  << TagCallStack(GetCallStack()));
}

template <class Creator>
std::vector<std::string> Names(const std::map<std::string, std::vector<std::pair<Creator, std::string>>>& registry,
                               const std::string& classId, std::vector<std::string> names)
{
    const auto entries = registry.find(classId);
    if (entries != registry.end())
        for (const auto& entry : entries->second)
            names.push_back(entry.second);
    return names;
}

} // namespace

ModuleEffectFactory::ModuleEffectFactory(const boost::intrusive_ptr<Proc::IEffectFactory>& wrapped)
    : m_wrapped(wrapped)
{
}

ModuleEffectFactory::~ModuleEffectFactory() = default;

void ModuleEffectFactory::LoadModules(const std::vector<std::string>& names, const Proc::ICoreFactories* factories)
{
    m_factories = factories;
    Core::ModuleLoader::Instance().LoadModules(names, "Registrator",
                                               static_cast<Proc::IPhotoEffectFactoryRegistrator*>(this));
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo>
ModuleEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                          const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!m_wrapped->GetOneInputImplementations(classId).empty())
        return m_wrapped->CreateOneInputEffect(classId, implName, tracker);
    return Find(m_oneInput, classId, implName)(m_factories);
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
ModuleEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                          const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!m_wrapped->GetTwoInputImplementations(classId).empty())
        return m_wrapped->CreateTwoInputEffect(classId, implName, tracker);
    return Find(m_twoInput, classId, implName)(m_factories);
}

boost::intrusive_ptr<Proc::IVarInputEffectVideo>
ModuleEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                          const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!m_wrapped->GetVarInputImplementations(classId).empty())
        return m_wrapped->CreateVarInputEffect(classId, implName, tracker);
    return Find(m_varInput, classId, implName)(m_factories);
}

std::vector<std::string> ModuleEffectFactory::GetOneInputImplementations(const std::string& classId) const
{
    return Names(m_oneInput, classId, m_wrapped->GetOneInputImplementations(classId));
}

std::vector<std::string> ModuleEffectFactory::GetTwoInputImplementations(const std::string& classId) const
{
    return Names(m_twoInput, classId, m_wrapped->GetTwoInputImplementations(classId));
}

std::vector<std::string> ModuleEffectFactory::GetVarInputImplementations(const std::string& classId) const
{
    return Names(m_varInput, classId, m_wrapped->GetVarInputImplementations(classId));
}

void ModuleEffectFactory::RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                                 OneInputCreator creator)
{
    m_oneInput[classId].emplace_back(std::move(creator), implName);
}

void ModuleEffectFactory::RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                                 TwoInputCreator creator)
{
    m_twoInput[classId].emplace_back(std::move(creator), implName);
}

void ModuleEffectFactory::RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                                 VarInputCreator creator)
{
    m_varInput[classId].emplace_back(std::move(creator), implName);
}

} // namespace Orvane::Testing
