#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"

#include "Applications/PhotoCore/Helpers/ResizeFrame.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Helpers {

ApplyEffectHelper::ApplyEffectHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                     const UndoPtr& undo, HelperSettings::ApplySettings applyMode)
    : AlphaHelper(factories, timer, undo), m_applyMode(applyMode), m_restoreFrameInfo(0, 0, 0, 0)
{
}

ApplyEffectHelper::~ApplyEffectHelper() = default;

void ApplyEffectHelper::PrepareEffect(const Frames&, boost::intrusive_ptr<IEffectSettings> settings,
                                      SettingsCore&) const
{
    HelperSettings& helper = settings->HelperSetting();
    helper.SetApplyMode(helper.GetApplyMode() | m_applyMode);
}

void ApplyEffectHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                                      const SettingsCore&)
{
    if ((m_applyMode & HelperSettings::APPLY_NO_ALPHA) == 0)
        KeepAlpha(frames[0]);
    const uint32_t maxWidth = settings->GetHelperSettings().GetMaxWidth();
    const uint32_t maxHeight = settings->GetHelperSettings().GetMaxHeight();
    const Conf::FrameInfo info = frames[0]->GetFrameInfo();
    if (info.width <= maxWidth && info.height <= maxHeight)
        return;
    m_restoreFrameInfo = Conf::FrameInfo(info.width, info.height, 1, 1);
    Conf::FrameInfo target = info;
    while (target.width > maxWidth)
        target.width >>= 1;
    while (target.height > maxHeight)
        target.height >>= 1;
    ResizeFrame(GetFactories(), frames[0], target, &GetTimer());
}

void ApplyEffectHelper::PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    if (m_restoreFrameInfo != Conf::FrameInfo(0, 0, 0, 0))
        ResizeFrame(GetFactories(), frame, m_restoreFrameInfo, &GetTimer());
    RestoreAlpha(frame);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateApplyEffectHelper(const Proc::ICoreFactories* factories,
                                                                 Core::PerformanceTimer& timer,
                                                                 const ApplyEffectHelperBase::UndoPtr& undo,
                                                                 HelperSettings::ApplySettings applyMode)
{
    return new ApplyEffectHelper(factories, timer, undo, applyMode);
}

} // namespace Orvane::PhotoCore::Helpers
