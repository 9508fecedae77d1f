#include "Applications/PhotoCore/Helpers/RemoveBackgroundHelper.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/IEffect.h"

namespace Orvane::PhotoCore::Helpers {

RemoveBackgroundHelper::RemoveBackgroundHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                               const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, HelperSettings::APPLY_NO_ALPHA)
{
}

RemoveBackgroundHelper::~RemoveBackgroundHelper() = default;

void RemoveBackgroundHelper::ProcessSettings(SettingsCore& core, const boost::intrusive_ptr<Proc::IEffect>& effect)
{
    const boost::intrusive_ptr<IEffectSettings> entry =
        IEffectSettings::Find(core.SettingsEffects().Effects(), Proc::SettingsEffectRemoveBackground::CLASS_ID);
    if (!entry)
        return;
    const auto& computed = dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(effect->GetSettingsBase());
    Proc::SettingsEffectRemoveBackground kept =
        dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(entry->GetEffectSettings());
    kept.SetPositionX(computed.GetPositionX());
    kept.SetPositionY(computed.GetPositionY());
    entry->SetEffectSettings(kept);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateRemoveBackgroundHelper(const Proc::ICoreFactories* factories,
                                                                      Core::PerformanceTimer& timer,
                                                                      const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new RemoveBackgroundHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
