#include "Applications/PhotoCore/Helpers/PopArtHelper.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ParamCore/SettingsEffectCrop.h"

namespace Orvane::PhotoCore::Helpers {

PopArtHelper::PopArtHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ShapeCropHelper(factories, timer, undo, HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA)
{
}

PopArtHelper::~PopArtHelper() = default;

void PopArtHelper::PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                                 SettingsCore& core) const
{
    ApplyEffectHelper::PrepareEffect(frames, settings, core);
    if (frames.empty() || !frames[0])
        return;
    const Conf::FrameInfo info = frames[0]->GetFrameInfo();
    if (info.width < MIN_SIZE || info.height < MIN_SIZE)
        Details::ThrowHelperError(IMAGE_TOO_SMALL, std::nullopt, BOOST_CURRENT_LOCATION);
}

void PopArtHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                                 const SettingsCore& core)
{
    ApplyEffectHelper::PrepareFrames(frames, settings, core);
    const Conf::FrameInfo info = frames[0]->GetFrameInfo();
    if ((info.width & 1) == 0 && (info.height & 1) == 0)
        return;
    RunEffectWithSettings(GetFactories(), Proc::SettingsEffectCrop(0, 0, info.width & ~1u, info.height & ~1u),
                          frames[0], &GetTimer());
}

boost::intrusive_ptr<IApplyEffectHelper> CreatePopArtHelper(const Proc::ICoreFactories* factories,
                                                            Core::PerformanceTimer& timer,
                                                            const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new PopArtHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
