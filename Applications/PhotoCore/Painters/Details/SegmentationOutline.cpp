#include "Applications/PhotoCore/Painters/Details/SegmentationOutline.h"

#include "Applications/PhotoCore/Painters/Details/MaskDifference.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/CoreUtil/MaskContours.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>

namespace Orvane::PhotoCore::Painters::Details {

bool IsIndexedSegmentationMask(const MaskInfo& info)
{
    return info.ex.blenderInitializer.maskType == Blender::IBlender::Initializer::Palette
           && !dynamic_cast<const SettingsPainterSelSmooth*>(info.ex.painterSettings.get());
}

unsigned int SegmentationSmoothingOf(const MaskInfo& info)
{
    const auto* settings = dynamic_cast<const SettingsPainterSelCommonRemoveBackground*>(info.ex.painterSettings.get());
    return settings ? static_cast<unsigned int>(std::max(0, settings->GetSmoothBoundary())) : 0u;
}

void RebuildSoftFromSegmentation(const Proc::ICoreFactories* factories, IPhotoCoreDrawer& drawer,
                                 unsigned int smoothing, boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                 Proc::CropInfo& changed)
{
    boost::intrusive_ptr<Proc::IDataVideo> rebuilt = drawer.CreateBlackFrame();
    const boost::intrusive_ptr<IMaskContours> outline = CoreUtil::MaskContours::Create(
        factories, &drawer, mask, {IPhotoCoreBrush::INDEX_SELECT_FOUND, IPhotoCoreBrush::INDEX_SELECT_FOREGROUND});
    const IMaskContours::Contours& contours = outline->GetContours(smoothing, IPhotoCoreBrush::INDEX_SELECT_FOREGROUND,
                                                                   IPhotoCoreBrush::INDEX_SELECT_BACKGROUND);
    CoreUtil::PaintContours(factories, contours, rebuilt, true);

    changed = MaskDifferenceBox(mask, rebuilt);
    mask = rebuilt;
}

} // namespace Orvane::PhotoCore::Painters::Details
