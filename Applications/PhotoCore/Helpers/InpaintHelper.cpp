#include "Applications/PhotoCore/Helpers/InpaintHelper.h"

#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Proc/Effects/Interfaces/EffectsPhotoError.h"
#include "ProcBridge/ErrorInfo.h"

#include <boost/exception/get_error_info.hpp>

namespace Orvane::PhotoCore::Helpers {

InpaintHelper::InpaintHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : TwoInputEffectHelper(factories, timer, undo, 0)
{
}

InpaintHelper::~InpaintHelper() = default;

uint64_t InpaintHelper::GetAreaLimit(uint32_t width, uint32_t height)
{
    return uint64_t(width) * uint64_t(height) * 40 / 100;
}

void InpaintHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                                  const SettingsCore& core)
{
    TwoInputEffectHelper::PrepareFrames(frames, settings, core);
    if (!GetUndo()->GetStepMask(CURRENT_STEP))
        return;
    const uint64_t count = GetUndo()->GetMaskPixelCount({});
    const Conf::FrameInfo area = frames[1]->GetFrameInfo();
    if (count > GetAreaLimit(area.width, area.height))
        Details::ThrowHelperError(INPAINT_AREA_TOO_LARGE, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
}

void InpaintHelper::CheckException(const std::exception&) const
{
    Details::ThrowHelperError(INPAINT_ERROR, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
}

void InpaintHelper::CheckException(const Exception& error) const
{
    if (boost::get_error_info<Proc::TagTranscodingErrorCode>(error)
        || boost::get_error_info<TagPhotoCoreErrorCode>(error)
        || boost::get_error_info<Proc::EffectsPhotoErrorInfo>(error))
        throw;
    Details::ThrowHelperError(INPAINT_ERROR, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateInpaintHelper(const Proc::ICoreFactories* factories,
                                                             Core::PerformanceTimer& timer,
                                                             const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new InpaintHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
