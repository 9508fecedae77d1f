#include "Applications/PhotoCore/Helpers/DenoiseOvercompleteWaveletHelper.h"

#include "Applications/PhotoCore/Helpers/AvailableMemory.h"
#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Helpers {

DenoiseOvercompleteWaveletHelper::DenoiseOvercompleteWaveletHelper(const Proc::ICoreFactories* factories,
                                                                   Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA)
{
}

DenoiseOvercompleteWaveletHelper::~DenoiseOvercompleteWaveletHelper() = default;

void DenoiseOvercompleteWaveletHelper::PrepareEffect(const Frames& frames,
                                                     boost::intrusive_ptr<IEffectSettings> settings,
                                                     SettingsCore& core) const
{
    const Conf::FrameInfo info = frames[0]->GetFrameInfo();
    const uint64_t needed = uint64_t(info.width) * uint64_t(info.height) * BYTES_PER_PIXEL;
    if (AvailableMemory::Get() < needed)
        Details::ThrowHelperError(NOT_ENOUGH_MEMORY, std::nullopt, BOOST_CURRENT_LOCATION);
    ApplyEffectHelper::PrepareEffect(frames, settings, core);
}

boost::intrusive_ptr<IApplyEffectHelper>
CreateDenoiseOvercompleteWaveletHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                       const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new DenoiseOvercompleteWaveletHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
