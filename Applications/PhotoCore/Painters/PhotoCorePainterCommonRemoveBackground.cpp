#include "Applications/PhotoCore/Painters/PhotoCorePainterCommonRemoveBackground.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SegmentationSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/PlaneTemplate.h"

namespace Orvane::PhotoCore::Painters {

namespace {

constexpr uint8_t RB_FOUND = IPhotoCoreBrush::INDEX_SELECT_FOUND;
constexpr uint8_t RB_FOREGROUND = IPhotoCoreBrush::INDEX_SELECT_FOREGROUND;
constexpr uint8_t RB_BACKGROUND = IPhotoCoreBrush::INDEX_SELECT_BACKGROUND;

} // namespace

bool PhotoCorePainterCommonRemoveBackground::NeedsSegmentation(IPhotoCoreUndo& undo, unsigned int brushIndex,
                                                               const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                               const MaskInfo& info)
{
    // Segmentation needs marks of both kinds; until the history holds both,
    // a stroke only adds its marks.
    if (brushIndex != RB_BACKGROUND && undo.GetMaskPixelCount({RB_BACKGROUND}) == 0)
        return false;
    if (brushIndex != RB_FOREGROUND && undo.GetMaskPixelCount({RB_FOREGROUND}) == 0)
        return false;
    const boost::intrusive_ptr<const Proc::IDataVideo> previous = undo.GetStepMask(Const::NO_VALUE);
    if (!previous)
        return false;
    if (info.crop.IsEmpty())
        return true;

    const Conf::FrameInfo size = mask->GetFrameInfo();
    const Conf::FrameInfo previousSize = previous->GetFrameInfo();
    // A mask of another size than the history's cannot be compared; only a
    // new segmentation can bring the two together.
    if (size.width != previousSize.width || size.height != previousSize.height)
        return true;
    const bool noBackground = undo.GetMaskPixelCount({RB_BACKGROUND}) == 0;
    const Proc::Details::PlaneTemplate<1> painted = static_cast<const Proc::IDataVideo&>(*mask).GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<1> before = previous->GetReadOnlyPlane(0);
    const uint32_t right = std::min(info.crop.right, size.width);
    const uint32_t bottom = std::min(info.crop.bottom, size.height);
    for (uint32_t y = info.crop.top; y < bottom; ++y) {
        const uint8_t* p = painted.GetOffsetPtr(0, y);
        const uint8_t* q = before.GetOffsetPtr(0, y);
        for (uint32_t x = info.crop.left; x < right; ++x) {
            if (p[x] == q[x])
                continue;
            const bool wasForeground = q[x] == RB_FOUND || q[x] == RB_FOREGROUND;
            if ((p[x] == RB_FOREGROUND && !wasForeground) || (p[x] == RB_BACKGROUND && (wasForeground || noBackground)))
                return true;
        }
    }
    return false;
}

void PhotoCorePainterCommonRemoveBackground::ApplyRemoveBackground(
    const SettingsPainterSelCommonRemoveBackground& settings, IPhotoCoreDrawer& drawer, IPhotoCoreUndo& undo,
    unsigned int brushIndex, const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info, bool force)
{
    if (!force && !NeedsSegmentation(undo, brushIndex, mask, info)) {
        undo.PushMask(mask, info);
        return;
    }

    Proc::SettingsEffectSegmentation segmentation;
    segmentation.SetAlgorithm(Proc::SettingsEffectSegmentation::GridGraph);
    segmentation.SetForeground(RB_FOREGROUND);
    segmentation.SetBackground(RB_BACKGROUND);
    segmentation.SetAlpha(RB_FOUND);
    segmentation.SetSmooth(settings.GetSmoothBoundary());
    segmentation.SetKeepSelection(true);
    const Conf::FrameInfo image = drawer.GetVideoInfo(-1);
    const bool progress = uint64_t(image.width) * image.height > PROGRESS_PIXELS
                          && segmentation.GetAlgorithm() == Proc::SettingsEffectSegmentation::GridGraph;
    segmentation.SetShowProgress(progress);

    const boost::intrusive_ptr<SegmentationSettings> effect = SegmentationSettings::Create(segmentation);
    effect->HelperSetting().SetSelection(mask);
    effect->HelperSetting().SetSelectionInfo(info);
    EffectsSettings effects(effect);
    effects.SetWaitApply(!progress);
    effects.StatisticsSettings().SetName(IStatisticsEventHandler::NAME_BACKGROUND_RM);
    drawer.ApplyEffect(effects, IPhotoCoreDrawer::EffectOrder());
}

} // namespace Orvane::PhotoCore::Painters
