#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// For effects that change the canvas around the picture (rotation, crop,
/// pop-art): the visible overlay shapes are cropped to the new canvas,
/// centred on the old one, or at the crop's own origin for a crop.
class GLIMMORAPHOTOCORE_EXPORT ShapeCropHelper : public ApplyEffectHelper
{
public:
    ShapeCropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo,
                    HelperSettings::ApplySettings applyMode);

    void ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                      boost::intrusive_ptr<IEffectSettings> settings) override;

protected:
    ~ShapeCropHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateShapeCropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                      const ApplyEffectHelperBase::UndoPtr& undo, HelperSettings::ApplySettings applyMode);

} // namespace Orvane::PhotoCore::Helpers
