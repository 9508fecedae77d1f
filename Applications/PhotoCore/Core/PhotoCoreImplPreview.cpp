#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>

namespace Orvane::PhotoCore {

namespace {

/// The centre of the frame at most `size` large; a side already within the
/// target keeps its length.
void CropCenterToSize(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                      const Conf::FrameInfo& size, Core::PerformanceTimer* timer)
{
    if (!frame)
        return;
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const uint32_t x = info.width > size.width ? (info.width - size.width) / 2 : 0;
    const uint32_t y = info.height > size.height ? (info.height - size.height) / 2 : 0;
    RunEffectWithSettings(
        factories, Proc::SettingsEffectCrop(x, y, std::min(info.width, size.width), std::min(info.height, size.height)),
        frame, timer);
}

bool HasAlphaChannel(const Proc::IDataVideo& frame)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(frame.GetPixFmt());
    return description != nullptr && description->HasAlpha();
}

bool IsSelected(uint8_t value, const std::vector<uint8_t>& values)
{
    return values.empty() ? value != 0 : std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo>
PhotoCoreImpl::MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& size)
{
    boost::intrusive_ptr<Proc::IDataVideo> preview = m_previewCache.MakePreview(frame, size);
    CropCenterToSize(m_factories, preview, size, &m_timer);
    return m_workingFormat.Convert(preview);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetEffectsPreview(const EffectsSettings& effects,
                                                                        const Conf::FrameInfo& size,
                                                                        const PreviewOptions& options, int step)
{
    boost::intrusive_ptr<Proc::IDataVideo> preview = m_previewCache.GetFramePreview(size, step);
    if (!preview)
        return nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> mask =
        options.withSelection ? m_previewCache.GetMaskPreview(size, step) : nullptr;
    if (options.cropMode == 1) {
        CropCenterToSize(m_factories, preview, size, &m_timer);
        CropCenterToSize(m_factories, mask, size, &m_timer);
    }
    boost::intrusive_ptr<Proc::IDataVideo> alpha;
    if (mask) {
        const auto alphaHelper =
            boost::dynamic_pointer_cast<Helpers::AlphaHelper>(m_helperFactory.Create("applyEffectAlphaHelper"));
        alpha = alphaHelper ? alphaHelper->ExtractAlpha(preview) : nullptr;
    }

    SettingsCore state;
    state.SettingsEffects() = effects;
    // The preview runs here and now: it must not announce a start of work to
    // the user interface's progress, which no end would follow.
    state.SettingsEffects().SetWaitApply(true);
    // With a selection the unprocessed preview shows outside it, so the
    // effects work on a copy of their own.
    Frames frames{mask ? preview->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : preview};
    try {
        // Not ApplyEffectToFrames: an operation of the core may be running,
        // and the preview's end must not pass for the operation's.
        ShapeFrames dropped;
        RunEffectsOnFrames(frames, state, ApplyEffectMode(0), dropped);
    } catch (const Exception& error) {
        LOG(ERROR) << "Error while generating image preview!" << error.what() << "\n"
                   << boost::diagnostic_information(error);
    }
    boost::intrusive_ptr<Proc::IDataVideo> result = frames.empty() ? nullptr : frames[0];

    if (mask && result) {
        const PixFmt format = preview->GetPixFmt();
        RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(format, true), result, &m_timer);
        // The processed picture carries the selection as its transparency;
        // a format without alpha goes through one with alpha for the blend.
        if (!HasAlphaChannel(*result))
            RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), result, &m_timer);
        RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaInserter(), result, mask, &m_timer);
        RunEffectWithSettings(
            m_factories,
            Proc::SettingsEffectImageBlender(255, 0, 0, Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY),
            preview, result, &m_timer);
        if (alpha)
            RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaInserter(), preview, alpha, &m_timer);
        result = preview;
    }
    if (options.cropMode == 2)
        CropCenterToSize(m_factories, result, size, &m_timer);
    if (options.padMode == 1 && result) {
        const std::array<uint8_t, 4>& pad = options.padColor;
        if (pad[3] != 255)
            RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(PIX_FMT_RGBA, true), result, &m_timer);
        Proc::SettingsResizer resize;
        resize.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_PAD, size);
        resize.SetPadColor(pad[0], pad[1], pad[2], pad[3]);
        RunEffectWithSettings(m_factories, resize, result, &m_timer);
    }
    return m_workingFormat.Convert(result);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetSelectionVideo(const SelectionRequest& request)
{
    IPhotoCoreUndo& undo = UndoEngine();
    Proc::CropInfo area = request.area;
    if (area == Proc::CropInfo())
        area = undo.GetMaskInfo(-1).crop;

    boost::intrusive_ptr<Proc::IDataVideo> mask = request.mask;
    if (!mask) {
        mask = undo.GetStepMask(Const::NO_VALUE);
        if (!mask)
            return nullptr;
        mask = mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        mask->Crop(area.left, area.top, area.right - area.left, area.bottom - area.top);
    }

    boost::intrusive_ptr<Proc::IDataVideo> image = request.image;
    if (!image) {
        const Conf::FrameInfo frame = GetVideoInfo(-1);
        image = m_workingFormat.Convert(
            GetVideoFull(Proc::CropInfo(area.left, frame.width - area.right, area.top, frame.height - area.bottom)));
    }
    // A failed rendering has been reported; there is nothing to cut from.
    if (!image)
        return nullptr;
    const Conf::FrameInfo imageInfo = image->GetFrameInfo();
    const Conf::FrameInfo maskInfo = mask->GetFrameInfo();
    if (imageInfo.width != maskInfo.width || imageInfo.height != maskInfo.height) {
        LOG(ERROR) << "The selection mask is " << maskInfo.width << "x" << maskInfo.height << ", the picture "
                   << imageInfo.width << "x" << imageInfo.height;
        return nullptr;
    }

    const bool hasAlpha = HasAlphaChannel(*image);
    boost::intrusive_ptr<Proc::IDataVideo> work;
    if (hasAlpha) {
        work = image;
        RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaExtractor(), work, &m_timer);
    } else {
        work = mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    }
    const boost::intrusive_ptr<const Proc::IDataVideo> selection = mask;
    const Proc::Details::PlaneTemplate<1> in = selection->GetPlane(0);
    const Proc::Details::PlaneTemplate<0> out = work->GetPlane(0);
    Proc::CropInfo box(Const::NO_VALUE, 0, Const::NO_VALUE, 0);
    for (uint32_t y = 0; y < maskInfo.height; ++y) {
        const uint8_t* values = in.GetOffsetPtr(0, y);
        uint8_t* target = out.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < maskInfo.width; ++x) {
            if (IsSelected(values[x], request.maskValues)) {
                box.Apart(x, y);
                if (!hasAlpha)
                    target[x] = 255;
            } else {
                target[x] = 0;
            }
        }
    }
    if (box.IsEmpty())
        return nullptr;

    image = image->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    work = work->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    image->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
    work->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (!hasAlpha) {
        const boost::intrusive_ptr<const Proc::IDataVideo> cut = work;
        const Proc::Details::PlaneTemplate<1> plane = cut->GetPlane(0);
        bool opaque = true;
        for (uint32_t y = 0; opaque && y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            opaque = std::all_of(row, row + plane.GetWidth(), [](uint8_t value) { return value == 255; });
        }
        // An opaque cut-out keeps its format: there is no transparency to
        // carry.
        if (opaque)
            return m_workingFormat.Convert(image->Copy(Proc::IDataVideo::COPY_MODE_DEEP));
        RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), image, &m_timer);
    }
    RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaInserter(), image, work, &m_timer);
    return m_workingFormat.Convert(image);
}

} // namespace Orvane::PhotoCore
