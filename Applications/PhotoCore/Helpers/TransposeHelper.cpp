#include "Applications/PhotoCore/Helpers/TransposeHelper.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ParamCore/SettingsEffectTranspose.h"

namespace Orvane::PhotoCore::Helpers {

TransposeHelper::TransposeHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                 const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA)
{
}

TransposeHelper::~TransposeHelper() = default;

void TransposeHelper::ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>&,
                                   boost::intrusive_ptr<IEffectSettings> settings)
{
    const Conf::FrameInfo info = GetUndo()->GetDrawableFrameInfo();
    const auto& transpose = dynamic_cast<const Proc::SettingsEffectTranspose&>(settings->GetEffectSettings());
    for (const ShapeInfo& shapeInfo : shape.GetVisibleShapes(ShapeType::All))
        shape.ApplyShape(shapeInfo.Transpose(info, transpose), nullptr);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateTransposeHelper(const Proc::ICoreFactories* factories,
                                                               Core::PerformanceTimer& timer,
                                                               const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new TransposeHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
