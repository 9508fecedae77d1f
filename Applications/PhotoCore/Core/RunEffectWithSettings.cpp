#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

namespace Orvane::PhotoCore {

void RunEffectWithSettings(const Proc::ICoreFactories* factories, const Proc::Settings& settings,
                           boost::intrusive_ptr<Proc::IDataVideo>& frame, Core::PerformanceTimer*)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        factories->GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    effect->Process(frame);
}

void RunEffectWithSettings(const Proc::ICoreFactories* factories, const Proc::Settings& settings,
                           boost::intrusive_ptr<Proc::IDataVideo>& first,
                           boost::intrusive_ptr<Proc::IDataVideo>& second, Core::PerformanceTimer*)
{
    const boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect =
        factories->GetEffectFactory()->CreateTwoInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    effect->Process(first, second);
}

} // namespace Orvane::PhotoCore
