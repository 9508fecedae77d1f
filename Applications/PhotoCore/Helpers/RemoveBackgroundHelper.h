#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// Background removal places the subject itself; afterwards the step's first
/// background-removal entry takes the position the effect chose, so that the
/// step and a restored session show the subject where the user saw it.
class GLIMMORAPHOTOCORE_EXPORT RemoveBackgroundHelper : public ApplyEffectHelper
{
public:
    RemoveBackgroundHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    void ProcessSettings(SettingsCore& core, const boost::intrusive_ptr<Proc::IEffect>& effect) override;

protected:
    ~RemoveBackgroundHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateRemoveBackgroundHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                             const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
