#pragma once

#include "Applications/PhotoCore/Helpers/TwoInputEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::Helpers {

/// Object removal: the selection to fill may cover at most 40 % of the
/// image (INPAINT_AREA_TOO_LARGE beyond), and a failure of the fill that
/// carries no error code of its own reaches the user as INPAINT_ERROR.
class GLIMMORAPHOTOCORE_EXPORT InpaintHelper : public TwoInputEffectHelper
{
public:
    InpaintHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    /// The most pixels the selection may cover in an image of that size.
    /// 64-bit: the area of a large photo times 40 does not fit 32 bits.
    static uint64_t GetAreaLimit(uint32_t width, uint32_t height);

    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;
    void CheckException(const std::exception& error) const override;
    void CheckException(const Exception& error) const override;

protected:
    ~InpaintHelper() override;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateInpaintHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                    const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
