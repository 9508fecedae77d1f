#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// For effects that compute their own parameters while they run (the deep
/// adjuster, the deep aligner, face detection): afterwards the first effect
/// of the step's list with the effect's class id takes the parameters the
/// effect ended with, so that the undo step and the session hold them. Keeps
/// no alpha.
class GLIMMORAPHOTOCORE_EXPORT ApplyEffectCopySettingsHelper : public ApplyEffectHelper
{
public:
    ApplyEffectCopySettingsHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                  const UndoPtr& undo);

    void ProcessSettings(SettingsCore& core, const boost::intrusive_ptr<Proc::IEffect>& effect) override;

protected:
    ~ApplyEffectCopySettingsHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateApplyEffectCopySettingsHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                    const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
