#pragma once

#include "Applications/PhotoCore/Helpers/ShapeCropHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The crop's helper: the box is clipped to the image before the crop runs;
/// a box that keeps the whole image skips the run, one left empty or outside
/// the image is refused. The shapes follow the crop's origin.
class GLIMMORAPHOTOCORE_EXPORT CropHelper : public ShapeCropHelper
{
public:
    CropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    /// Throws PhotoCoreException CROP_NEGATIVE_SIZE for a width or height
    /// below zero (read as signed), CROP_OUT_OF_FRAME (a warning) for a box
    /// that clips to nothing.
    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;

protected:
    ~CropHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateCropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                 const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
