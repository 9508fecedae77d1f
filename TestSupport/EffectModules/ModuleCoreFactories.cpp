#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "TestSupport/EffectModules/ModuleEffectFactory.h"

namespace Orvane::Testing {

ModuleCoreFactories::ModuleCoreFactories(const std::vector<std::string>& modules)
{
    boost::intrusive_ptr<ModuleEffectFactory> effects(new ModuleEffectFactory(RegistryCoreFactories::GetEffectFactory()));
    effects->LoadModules(modules, this);
    m_effectFactory = effects;
}

ModuleCoreFactories::~ModuleCoreFactories() = default;

const boost::intrusive_ptr<Proc::IEffectFactory>& ModuleCoreFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

} // namespace Orvane::Testing
