#include "Applications/PhotoCore/Helpers/CropHelper.h"

#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Helpers {

CropHelper::CropHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ShapeCropHelper(factories, timer, undo, HelperSettings::APPLY_RUN_ON_MASK | HelperSettings::APPLY_NO_ALPHA)
{
}

CropHelper::~CropHelper() = default;

void CropHelper::PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                               SettingsCore& core) const
{
    ApplyEffectHelper::PrepareEffect(frames, settings, core);
    const auto& crop = dynamic_cast<const Proc::SettingsEffectCrop&>(settings->GetEffectSettings());
    // Tools hand over boxes that reach past the image on any side; the box is
    // read as signed so that one starting left of or above the image clips.
    int64_t x = static_cast<int32_t>(crop.GetX());
    int64_t y = static_cast<int32_t>(crop.GetY());
    int64_t w = static_cast<int32_t>(crop.GetWidth());
    int64_t h = static_cast<int32_t>(crop.GetHeight());
    if (w < 0 || h < 0)
        Details::ThrowHelperError(CROP_NEGATIVE_SIZE, std::nullopt, BOOST_CURRENT_LOCATION);
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    const Conf::FrameInfo info = frames[0]->GetFrameInfo();
    const int64_t width = static_cast<int32_t>(info.width);
    const int64_t height = static_cast<int32_t>(info.height);
    if (x + w > width)
        w = width - x;
    if (y + h > height)
        h = height - y;
    if (x == 0 && y == 0 && w == width && h == height) {
        HelperSettings& helper = settings->HelperSetting();
        helper.SetApplyMode(helper.GetApplyMode() | HelperSettings::APPLY_PREPARE_ONLY);
        return;
    }
    if (x >= width || y >= height || w <= 0 || h <= 0)
        Details::ThrowHelperError(CROP_OUT_OF_FRAME, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
    settings->SetEffectSettings(Proc::SettingsEffectCrop(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                                         static_cast<uint32_t>(w), static_cast<uint32_t>(h)));
}

boost::intrusive_ptr<IApplyEffectHelper> CreateCropHelper(const Proc::ICoreFactories* factories,
                                                          Core::PerformanceTimer& timer,
                                                          const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new CropHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
