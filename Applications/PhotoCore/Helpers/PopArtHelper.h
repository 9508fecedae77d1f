#pragma once

#include "Applications/PhotoCore/Helpers/ShapeCropHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::Helpers {

/// Pop-art tiles the image in halves, so it refuses images narrower or lower
/// than MIN_SIZE (IMAGE_TOO_SMALL) and crops an odd size to the even one
/// below before it runs.
class GLIMMORAPHOTOCORE_EXPORT PopArtHelper : public ShapeCropHelper
{
public:
    static constexpr uint32_t MIN_SIZE = 8;

    PopArtHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;
    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;

protected:
    ~PopArtHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreatePopArtHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                   const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
