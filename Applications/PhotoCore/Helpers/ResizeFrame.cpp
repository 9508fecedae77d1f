#include "Applications/PhotoCore/Helpers/ResizeFrame.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "ParamCore/SettingsResizer.h"

namespace Orvane::PhotoCore::Helpers {

void ResizeFrame(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const Conf::FrameInfo& frameInfo, Core::PerformanceTimer* timer)
{
    Proc::SettingsResizer resizer;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, frameInfo);
    // A size that comes back to the original must be the original, odd or not.
    resizer.oddWidthAllowed = true;
    resizer.oddHeightAllowed = true;
    resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    RunEffectWithSettings(factories, resizer, frame, timer);
}

} // namespace Orvane::PhotoCore::Helpers
