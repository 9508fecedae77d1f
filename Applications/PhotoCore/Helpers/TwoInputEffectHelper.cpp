#include "Applications/PhotoCore/Helpers/TwoInputEffectHelper.h"

#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

namespace Orvane::PhotoCore::Helpers {

TwoInputEffectHelper::TwoInputEffectHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                           const UndoPtr& undo, HelperSettings::ApplySettings applyMode)
    : ApplyEffectHelper(factories, timer, undo, applyMode)
{
}

TwoInputEffectHelper::~TwoInputEffectHelper() = default;

void TwoInputEffectHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                                         const SettingsCore& core)
{
    ApplyEffectHelper::PrepareFrames(frames, settings, core);
    // The core hands two-input effects a list of two; a shorter one would be
    // a caller's fault, and a missing frame reads as none.
    if (frames.size() < 2)
        frames.resize(2);
    if (!frames[1])
        frames[1] = GetUndo()->GetStepMask(CURRENT_STEP);
    if (!frames[1])
        Details::ThrowHelperError(GENERAL_ERROR, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
}

} // namespace Orvane::PhotoCore::Helpers
