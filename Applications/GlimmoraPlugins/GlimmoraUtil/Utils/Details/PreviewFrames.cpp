#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PreviewFrames.h"

#include "PhotoUtil/Interfaces/Format/FormatHelper.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

namespace Orvane::Glimmora::Details {

namespace {

constexpr uint32_t CACHE_FRAME_SIDE = 160;

void ResizeExactly(boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& target,
                   Proc::IOneInputEffectVideo& resizer)
{
    Proc::SettingsResizer settings;
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, target);
    settings.oddWidthAllowed = true;
    settings.oddHeightAllowed = true;
    settings.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    resizer.SetSettings(settings);
    resizer.Process(frame);
}

} // namespace

unsigned PreviewWorkerCount(unsigned hardwareThreads)
{
    return std::max(1u, hardwareThreads / 2);
}

Conf::FrameInfo CacheFrameSize(const Conf::FrameInfo& frame)
{
    Conf::FrameInfo target = frame;
    if (std::min(frame.width, frame.height) <= CACHE_FRAME_SIDE)
        return target;
    // 64-bit products: a panorama's long side times 160 may pass 2^32.
    if (frame.width > frame.height) {
        target.width = uint32_t(uint64_t(frame.width) * CACHE_FRAME_SIDE / frame.height);
        target.height = CACHE_FRAME_SIDE;
    } else {
        target.width = CACHE_FRAME_SIDE;
        target.height = uint32_t(uint64_t(frame.height) * CACHE_FRAME_SIDE / frame.width);
    }
    const uint32_t divisor = std::gcd(frame.aspectX, frame.aspectY);
    if (divisor > 0) {
        target.aspectX = frame.aspectX / divisor;
        target.aspectY = frame.aspectY / divisor;
    }
    return target;
}

FitAndCropPlan PlanFitAndCrop(const Conf::FrameInfo& frame, uint32_t width, uint32_t height, uint32_t chromaShiftW,
                              uint32_t chromaShiftH)
{
    FitAndCropPlan plan;
    if (frame.width == 0 || frame.height == 0)
        return plan;
    if (uint64_t(frame.width) * height > uint64_t(frame.height) * width) {
        plan.scaledWidth = uint32_t(uint64_t(height) * frame.width / frame.height);
        plan.scaledHeight = height;
        plan.x = (plan.scaledWidth - width) / 2 >> chromaShiftW << chromaShiftW;
    } else {
        plan.scaledWidth = width;
        plan.scaledHeight = uint32_t(uint64_t(width) * frame.height / frame.width);
        plan.y = (plan.scaledHeight - height) / 2 >> chromaShiftH << chromaShiftH;
    }
    return plan;
}

boost::intrusive_ptr<Proc::IDataVideo> FitAndCrop(const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t width,
                                                  uint32_t height, bool squarePixels,
                                                  Proc::IOneInputEffectVideo& resizer)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(frame->GetPixFmt());
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const FitAndCropPlan plan = PlanFitAndCrop(info, width, height, description ? description->GetChromaShiftW() : 0,
                                               description ? description->GetChromaShiftH() : 0);
    Conf::FrameInfo target = info;
    target.width = plan.scaledWidth;
    target.height = plan.scaledHeight;
    if (squarePixels)
        target.aspectX = target.aspectY = 1;
    boost::intrusive_ptr<Proc::IDataVideo> preview = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    ResizeExactly(preview, target, resizer);
    preview->Crop(plan.x, plan.y, width, height);
    return preview;
}

boost::intrusive_ptr<Proc::IDataVideo> MakeCacheFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                      Proc::IOneInputEffectVideo& resizer,
                                                      Proc::IOneInputEffectVideo& converter)
{
    boost::intrusive_ptr<Proc::IDataVideo> cached = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    ResizeExactly(cached, CacheFrameSize(cached->GetFrameInfo()), resizer);
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(cached->GetPixFmt());
    const bool alpha = description && (description->GetFlags() & Proc::PixFmtDescription::FLAG_ALPHA) != 0;
    converter.SetSettings(Proc::SettingsColorspaceConverter(alpha ? PIX_FMT_YUVA420P : PIX_FMT_YUV420P, true));
    converter.Process(cached);
    return cached;
}

bool IsRawFile(const ioPath& path)
{
    return PhotoUtil::FormatHelper::GetFormatDescriptionForExtension(path.extension(), false).first
           == PhotoUtil::FormatHelper::FORMAT_RAW;
}

std::optional<int64_t> FileWriteTime(const ioPath& path)
{
    std::error_code error;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path.native(), error);
    if (error)
        return std::nullopt;
    return int64_t(time.time_since_epoch().count());
}

} // namespace Orvane::Glimmora::Details
