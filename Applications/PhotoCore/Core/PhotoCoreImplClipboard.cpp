// Cut, paste and the flattening of shapes: changes of the image that do not
// go through the effect road, each ending in one undo step.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"
#include "Applications/PhotoCore/Interfaces/IMaskContours.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "ConfBridge/FrameInfo.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

namespace {

// The settings of a step made by copy and paste, for the tool.
EffectsSettings ClipboardStepEffects(IToolsId::Value tool)
{
    EffectsSettings effects;
    effects.PackageSettings().SetPackageName(IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_COPYPASTE);
    effects.PackageSettings().SetCurrentTool(tool);
    effects.StatisticsSettings().SetName(IStatisticsEventHandler::NAME_COPYPASTE_APPLIED);
    return effects;
}

bool SameFrameGeometry(const Conf::FrameInfo& a, const Conf::FrameInfo& b)
{
    return a.width == b.width && a.height == b.height && a.aspectX == b.aspectX && a.aspectY == b.aspectY;
}

// A copy of the shape as a new step records it: not yet saved.
ShapeInfo UnsavedCopy(const ShapeInfo& shape)
{
    ShapeInfo copy(shape->Clone());
    copy->SetSaved(false);
    return copy;
}

} // namespace

void PhotoCoreImpl::Cut(const boost::intrusive_ptr<IEffectSettings>& cut)
{
    // Throws std::bad_cast for anything but cut settings; nothing is recorded.
    const CutSettings& settings = dynamic_cast<const CutSettings&>(*cut);
    IPhotoCoreUndo& undo = UndoEngine();
    const boost::intrusive_ptr<Proc::IDataVideo> result =
        settings.GetMaskContours().CutFrame(undo.GetStepFrame(Const::NO_VALUE));

    EffectsSettings effects = ClipboardStepEffects(GetCurrentToolID());
    effects.Effects().push_back(cut);
    // No transaction of its own: a cut joins the one its caller holds.
    undo.AddStep(IPhotoCore::PrepareFrameInfo(undo.GetSettings(-1), effects), result, nullptr, MaskInfo());
}

void PhotoCoreImpl::Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode)
{
    try {
        if (!frame)
            throw std::invalid_argument("Nothing to paste");
        IPhotoCoreUndo& undo = UndoEngine();
        const boost::intrusive_ptr<Proc::IDataVideo> pasted = frame->Copy(mode);
        const Conf::FrameInfo before = undo.GetVideoInfo(-1);
        const Conf::FrameInfo after = pasted->GetFrameInfo();
        const ShapeInfo recorded = UnsavedCopy(shape);
        {
            RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
            undo.AddStep(IPhotoCore::PrepareFrameInfo(undo.GetSettings(-1), ClipboardStepEffects(IToolsId::COPYPASTE)),
                         pasted, nullptr, MaskInfo());
            ApplyShape(recorded, nullptr);
            if (!SameFrameGeometry(before, after)) {
                // The image grew towards the side the fragment sticks out of;
                // the shapes keep their place on the picture.
                const int32_t dx = shape->position.x < 0 ? int32_t(before.width) - int32_t(after.width) : 0;
                const int32_t dy = shape->position.y < 0 ? int32_t(before.height) - int32_t(after.height) : 0;
                const ROI region(dx, dy, int32_t(after.width), int32_t(after.height));
                for (const ShapeInfo& existing : GetShapes(ShapeType::All))
                    ApplyShape(existing.Crop(before, region), nullptr);
            }
        }
        std::map<std::string, std::string> parameters;
        const ShapeInfo& stored = recorded->index >= 0 ? undo.GetShapeInfo(uint32_t(recorded->index), -1) : recorded;
        if (stored)
            stored->FillStatisticsParams(parameters);
        PublishStatisticEvent(*this, IStatisticsEventHandler::NAME_PASTE_APPLIED, parameters, false);
    } catch (...) {
        PublishThrow(std::current_exception(), "COPYPASTE");
    }
}

void PhotoCoreImpl::ApplyShapes(const ShapeRenderer& renderer)
{
    try {
        IPhotoCoreUndo& undo = UndoEngine();
        // Without the selection's look: that is not part of the picture.
        boost::intrusive_ptr<Proc::IDataVideo> current = GetVideoUncomposed();
        const Conf::FrameInfo before = current->GetFrameInfo();
        ROI changed(536870911, 536870911, -1073741824, -1073741824);
        std::vector<ShapeInfo> recorded;
        std::vector<ShapeInfo> kept;
        for (const ShapeInfo& shape : GetShapes(ShapeType::All)) {
            RenderedShape rendered = renderer(current, shape);
            if (!rendered.frame) {
                kept.push_back(shape);
                continue;
            }
            current = rendered.frame;
            UniteRect(changed, rendered.changed);
            // Drawn into the image, the shape must not show a second time.
            ShapeInfo flattened = UnsavedCopy(shape);
            flattened->Remove(false);
            recorded.push_back(flattened);
        }
        if (recorded.empty())
            return;
        if (!SameFrameGeometry(before, current->GetFrameInfo()))
            for (const ShapeInfo& shape : kept)
                recorded.push_back(shape.Crop(before, changed));

        RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
        undo.AddStep(IPhotoCore::PrepareFrameInfo(undo.GetSettings(-1), SettingsCore()), current, nullptr, MaskInfo());
        for (const ShapeInfo& shape : recorded)
            ApplyShape(shape, nullptr);
    } catch (const Exception& error) {
        const std::string* description = boost::get_error_info<TagDescription>(error);
        LOG(WARNING) << "Cannot flatten the shapes: "
                     << (description ? *description : boost::diagnostic_information(error));
        PublishThrow(std::current_exception(), "APPLY_SHAPE");
    } catch (...) {
        LOG(WARNING) << "Cannot flatten the shapes: " << boost::current_exception_diagnostic_information();
        PublishThrow(std::current_exception(), "APPLY_SHAPE");
    }
}

} // namespace Orvane::PhotoCore
