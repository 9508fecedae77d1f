#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"

namespace Orvane::PhotoCore {

void RunOneInputEffect(const Proc::ICoreFactories* factories, const Proc::Settings& settings,
                       boost::intrusive_ptr<Proc::IDataVideo>& frame, Core::PerformanceTimer*)
{
    RunEffectWithSettings(factories, settings, frame, nullptr);
}

} // namespace Orvane::PhotoCore
