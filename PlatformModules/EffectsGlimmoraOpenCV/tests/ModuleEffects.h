#pragma once

// How the module's tests reach its effects: through the editor core's effect
// factory over the modules it loads by name, as the editor reaches them.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// The core factories of the test program, made once.
inline const ModuleCoreFactories& Factories()
{
    static const ModuleCoreFactories factories;
    return factories;
}

/// The default one-input effect of the parameters' class id, given them.
inline boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const Proc::Settings& settings)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Factories().GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

} // namespace Orvane::Testing
