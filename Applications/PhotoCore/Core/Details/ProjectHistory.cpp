#include "Applications/PhotoCore/Core/Details/ProjectHistory.h"

#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/MaskUndo.h"
#include "Applications/PhotoCore/Undo/PhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore::Details {

namespace {

const uint32_t CURRENT = 0xFFFFFFFF;

} // namespace

void ProjectHistory::Compact(IPhotoCoreUndo& current, IPhotoCoreUndo& compacted)
{
    const SettingsCore& state = current.GetSettings(-1);
    SettingsCore base;
    base.SettingsPassThrough() = state.SettingsPassThrough();
    base.SettingsGeneral().SetFileName(state.SettingsGeneral().GetFileName());
    base.SettingsEffects().PackageSettings().SetPackageName(IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    // A history made only of custom frames has no image of its own to go
    // back to: its current frame is the base then.
    const uint32_t baseIndex = current.GetLastNonCustomIndex();
    compacted.AddStep(base, current.GetStepFrame(baseIndex), nullptr, MaskInfo());
    compacted.SetSaved(true);

    typedef std::pair<ShapeInfo, boost::intrusive_ptr<Proc::IDataVideo>> ShapeWithFrame;
    std::vector<ShapeWithFrame> shapes;
    for (const ShapeInfo& shape : current.GetVisibleShapes(static_cast<ShapeType>(PROJECT_SHAPE_KINDS))) {
        ShapeInfo copy(shape.GetImpl());
        copy->index = -1;
        shapes.emplace_back(copy, current.GetShapeFrame(static_cast<uint32_t>(shape->index), -1));
    }
    std::stable_sort(shapes.begin(), shapes.end(), [](const ShapeWithFrame& a, const ShapeWithFrame& b) {
        return a.first->zValue < b.first->zValue;
    });

    if (!current.GetVisibleShapes(static_cast<ShapeType>(KEPT_STEP_SHAPE_KIND)).empty()) {
        RAII::UndoTransactionGuard transaction(*compacted.GetTransactionManager(), true);
        compacted.AddStep(state, current.GetStepFrame(CURRENT), nullptr, MaskInfo());
    }
    for (const ShapeWithFrame& shape : shapes)
        compacted.ApplyShape(shape.first, shape.second);

    // The selection goes with the project, with its own undo steps, when it
    // fits the image the project reopens with.
    const auto* from = dynamic_cast<const PhotoCoreUndo*>(&current);
    const auto* to = dynamic_cast<const PhotoCoreUndo*>(&compacted);
    if (from && to && from->GetCurrentMaskUndo() && to->GetCurrentMaskUndo()
        && current.GetVideoInfo(-1) == compacted.GetVideoInfo(-1)) {
        // The project as written is saved, whatever the selection was.
        MaskUndo& selection = *to->GetCurrentMaskUndo();
        const bool saved = selection.IsSaved();
        selection.CopyFrom(*from->GetCurrentMaskUndo());
        selection.SetSaved(saved);
    }
}

} // namespace Orvane::PhotoCore::Details
