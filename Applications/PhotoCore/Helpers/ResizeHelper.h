#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The resize's helper: a print resolution asked for with the resize goes to
/// the step's pass-through settings (applied once, not carried on in the
/// effect), and the visible shapes are rescaled with the image.
class GLIMMORAPHOTOCORE_EXPORT ResizeHelper : public ApplyEffectHelper
{
public:
    static boost::intrusive_ptr<IApplyEffectHelper> Create(const Proc::ICoreFactories* factories,
                                                           Core::PerformanceTimer& timer, const UndoPtr& undo);

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;
    void ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                      boost::intrusive_ptr<IEffectSettings> settings) override;

protected:
    ~ResizeHelper() override;

private:
    ResizeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);
};

} // namespace Orvane::PhotoCore::Helpers
