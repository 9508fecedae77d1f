#include "Applications/PhotoCore/Helpers/ShapeCropHelper.h"

#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ParamCore/SettingsEffectCrop.h"

namespace Orvane::PhotoCore::Helpers {

ShapeCropHelper::ShapeCropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                 const UndoPtr& undo, HelperSettings::ApplySettings applyMode)
    : ApplyEffectHelper(factories, timer, undo, applyMode)
{
}

ShapeCropHelper::~ShapeCropHelper() = default;

void ShapeCropHelper::ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                   boost::intrusive_ptr<IEffectSettings> settings)
{
    const Conf::FrameInfo before = GetUndo()->GetStepFrame(CURRENT_STEP)->GetFrameInfo();
    const Conf::FrameInfo after = frame->GetFrameInfo();
    if (before == after)
        return;
    // A canvas that grew gives negative offsets: the shapes move inwards.
    ROI roi((static_cast<int32_t>(before.width) - static_cast<int32_t>(after.width)) / 2,
            (static_cast<int32_t>(before.height) - static_cast<int32_t>(after.height)) / 2,
            static_cast<int32_t>(after.width), static_cast<int32_t>(after.height));
    if (settings->GetEffectSettings().GetClassId() == Proc::SettingsEffectCrop::CLASS_ID) {
        const auto& crop = dynamic_cast<const Proc::SettingsEffectCrop&>(settings->GetEffectSettings());
        roi.x = static_cast<int32_t>(crop.GetX());
        roi.y = static_cast<int32_t>(crop.GetY());
    }
    for (const ShapeInfo& info : shape.GetVisibleShapes(ShapeType::All))
        shape.ApplyShape(info.Crop(before, roi), nullptr);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateShapeCropHelper(const Proc::ICoreFactories* factories,
                                                               Core::PerformanceTimer& timer,
                                                               const ApplyEffectHelperBase::UndoPtr& undo,
                                                               HelperSettings::ApplySettings applyMode)
{
    return new ShapeCropHelper(factories, timer, undo, applyMode);
}

} // namespace Orvane::PhotoCore::Helpers
