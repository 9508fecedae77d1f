#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The bokeh blur's helper: a run refused for parameters that do not fit the
/// image (the framework's transcoding error 17) reaches the user as "image
/// too small"; every other failure passes unchanged.
class GLIMMORAPHOTOCORE_EXPORT BlurBokeHelper : public ApplyEffectHelper
{
public:
    BlurBokeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    using ApplyEffectHelper::CheckException;
    void CheckException(const Exception& error) const override;

protected:
    ~BlurBokeHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateBlurBokeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                     const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
