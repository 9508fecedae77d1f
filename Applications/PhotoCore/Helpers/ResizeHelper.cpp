#include "Applications/PhotoCore/Helpers/ResizeHelper.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Helpers {

namespace {

/// Resolutions at or below this are "none".
constexpr double NO_RESIZE_RESOLUTION = 1e-5;

} // namespace

ResizeHelper::ResizeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA)
{
}

ResizeHelper::~ResizeHelper() = default;

boost::intrusive_ptr<IApplyEffectHelper> ResizeHelper::Create(const Proc::ICoreFactories* factories,
                                                              Core::PerformanceTimer& timer, const UndoPtr& undo)
{
    return new ResizeHelper(factories, timer, undo);
}

void ResizeHelper::PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                                 SettingsCore& core) const
{
    ApplyEffectHelper::PrepareEffect(frames, settings, core);
    // Only the resize tool's settings carry a resolution; a bare resizer
    // has none to pass on.
    auto* resize = dynamic_cast<ResizeSettings*>(settings.get());
    if (resize && resize->GetResolution() > NO_RESIZE_RESOLUTION) {
        core.SettingsPassThrough().SetResolution(resize->GetResolution());
        resize->SetResolution(-1.0);
    }
}

void ResizeHelper::ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                boost::intrusive_ptr<IEffectSettings>)
{
    // The undo engine still describes the image before the resize.
    const Conf::FrameInfo before = GetUndo()->GetDrawableFrameInfo();
    const Conf::FrameInfo after = frame->GetFrameInfo();
    if (before == after)
        return;
    for (const ShapeInfo& info : shape.GetVisibleShapes(ShapeType::All))
        shape.ApplyShape(info.Resize(before, after), nullptr);
}

} // namespace Orvane::PhotoCore::Helpers
