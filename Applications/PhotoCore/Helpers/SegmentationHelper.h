#pragma once

#include "Applications/PhotoCore/Helpers/TwoInputEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <memory>

namespace Orvane::PhotoCore::Helpers {

/// Segmentation separates the subject from the background; its result is a
/// selection, not an image. The helper prepares the selection the effect
/// starts from and afterwards makes the result the image's selection mask,
/// with its bounding box, hiding the overlay shapes the new selection makes
/// obsolete. Two algorithms: the automatic one (0), which finds the subject
/// on its own, and the grid-graph one (2), which refines what the user drew.
/// Any other algorithm is refused (GENERAL_ERROR) when the helper is first
/// prepared; a mask run keeps the algorithm chosen first.
class GLIMMORAPHOTOCORE_EXPORT SegmentationHelper : public TwoInputEffectHelper
{
public:
    SegmentationHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;
    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;
    /// Hands the result to the undo engine as the new mask and clears the
    /// frame: nothing of it is an image.
    void PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame) override;

    class Impl;

protected:
    ~SegmentationHelper() override;

private:
    const std::unique_ptr<Impl> m_impl;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateSegmentationHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                         const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
