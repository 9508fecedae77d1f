#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The quarter-turn's helper: every visible shape turns with the image.
class GLIMMORAPHOTOCORE_EXPORT TransposeHelper : public ApplyEffectHelper
{
public:
    TransposeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    void ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                      boost::intrusive_ptr<IEffectSettings> settings) override;

protected:
    ~TransposeHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateTransposeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                      const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
