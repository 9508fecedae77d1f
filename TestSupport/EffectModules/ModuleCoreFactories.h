#pragma once

#include "CoreRegistry/RegistryCoreFactories.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Testing {

/// Core factories for tests of code that reaches effect modules: the
/// framework's factories, with an effect factory that also serves the effects
/// of the modules named (by default the effect-IO modules).
class ModuleCoreFactories final : public Core::RegistryCoreFactories
{
public:
    explicit ModuleCoreFactories(const std::vector<std::string>& modules = {"EffectsGlimmoraOpenCV",
                                                                            "EffectsGlimmoraRAW"});
    ~ModuleCoreFactories() override;

    const boost::intrusive_ptr<Proc::IEffectFactory>& GetEffectFactory() const override;

private:
    boost::intrusive_ptr<Proc::IEffectFactory> m_effectFactory;
};

} // namespace Orvane::Testing
