#pragma once

#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The helper of most effects. It adds its apply-mode bits to the settings'
/// (PrepareEffect); before the run it keeps the image's alpha unless its bits
/// say APPLY_NO_ALPHA, and halves the image until it fits the settings'
/// maxWidth and maxHeight (PrepareFrames); afterwards it scales the result
/// back to the original size and puts the alpha back (PostprocessFrame).
/// Only the first frame is bounded.
class GLIMMORAPHOTOCORE_EXPORT ApplyEffectHelper : public AlphaHelper
{
public:
    ApplyEffectHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo,
                      HelperSettings::ApplySettings applyMode);

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;
    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;
    void PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame) override;

    HelperSettings::ApplySettings GetApplyMode() const { return m_applyMode; }

protected:
    ~ApplyEffectHelper() override;

private:
    const HelperSettings::ApplySettings m_applyMode;
    /// The size to scale the result back to; all zero: none.
    Conf::FrameInfo m_restoreFrameInfo;
};

/// The creator of the factory table, with the apply mode bound in the table.
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateApplyEffectHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                        const ApplyEffectHelperBase::UndoPtr& undo, HelperSettings::ApplySettings applyMode);

} // namespace Orvane::PhotoCore::Helpers
