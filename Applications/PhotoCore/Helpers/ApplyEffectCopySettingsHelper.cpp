#include "Applications/PhotoCore/Helpers/ApplyEffectCopySettingsHelper.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/IEffect.h"

namespace Orvane::PhotoCore::Helpers {

ApplyEffectCopySettingsHelper::ApplyEffectCopySettingsHelper(const Proc::ICoreFactories* factories,
                                                             Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, HelperSettings::APPLY_NO_ALPHA)
{
}

ApplyEffectCopySettingsHelper::~ApplyEffectCopySettingsHelper() = default;

void ApplyEffectCopySettingsHelper::ProcessSettings(SettingsCore& core,
                                                    const boost::intrusive_ptr<Proc::IEffect>& effect)
{
    const Proc::Settings& computed = effect->GetSettingsBase();
    const boost::intrusive_ptr<IEffectSettings> target =
        IEffectSettings::Find(core.SettingsEffects().Effects(), computed.GetClassId());
    if (target)
        target->SetEffectSettings(computed);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateApplyEffectCopySettingsHelper(const Proc::ICoreFactories* factories,
                                                                             Core::PerformanceTimer& timer,
                                                                             const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new ApplyEffectCopySettingsHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
