#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectRotate.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/StackTrace.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Orvane::PhotoCore {

namespace {

const char* const REMOVE_BACKGROUND_SOURCE = "Applications\\PhotoCore\\Core\\PhotoCoreApplyEffectSpecial";

/// Truncated toward zero like a cast, but a shape read from a session may
/// hold any number: values past the int32 range stay at its ends instead of
/// being undefined.
int64_t Truncated(double value)
{
    if (!(value == value))
        return 0;
    return int64_t(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

/// The overlay at the shape's scale, exactly: a foreground scaled by (2, 1)
/// must come out twice as wide, not at the nearest even width.
void ScaleForeground(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& overlay,
                     const ScaleType& scale, Core::PerformanceTimer* timer)
{
    const Conf::FrameInfo info = overlay->GetFrameInfo();
    Conf::FrameInfo target = info;
    target.width = uint32_t(std::max<int64_t>(1, Truncated(info.width * scale.X + 0.5)));
    target.height = uint32_t(std::max<int64_t>(1, Truncated(info.height * scale.Y + 0.5)));
    const uint32_t divisor = std::gcd(info.aspectX, info.aspectY);
    if (divisor >= 2) {
        target.aspectX = info.aspectX / divisor;
        target.aspectY = info.aspectY / divisor;
    }
    Proc::SettingsResizer resize;
    resize.oddWidthAllowed = true;
    resize.oddHeightAllowed = true;
    resize.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    resize.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, target);
    RunEffectWithSettings(factories, resize, overlay, timer);
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::ComposeForeground()
{
    IPhotoCoreUndo& undo = UndoEngine();
    const boost::intrusive_ptr<Proc::IDataVideo> base = undo.GetStepFrame(Const::NO_VALUE);
    const std::vector<ShapeInfo> foregrounds = undo.GetVisibleShapes(ShapeType::Foreground);
    if (!base || foregrounds.empty())
        return base;
    const ShapeInfoBase& shape = foregrounds.back().GetImpl();
    boost::intrusive_ptr<Proc::IDataVideo> overlay = undo.GetShapeFrame(uint32_t(shape.index), -1);
    if (!overlay)
        return base;
    // The stored frame stays untouched: every step below makes a new frame
    // or only narrows this object's window.
    overlay = overlay->Copy(Proc::IDataVideo::COPY_MODE_SHARED);

    ScaleForeground(m_factories, overlay, shape.ToForegroundInfo().renderingSettings.Scale, &m_timer);
    Proc::SettingsEffectRotate rotate;
    rotate.SetOutputSizeMode(Proc::SettingsEffectRotate::OUTPUT_SIZE_BOUNDING);
    rotate.SetAngle(shape.position.rotationAngle);
    rotate.SetColor(Proc::Color(255, 255, 255, 0));
    RunEffectWithSettings(m_factories, rotate, overlay, &m_timer);

    const Conf::FrameInfo baseInfo = base->GetFrameInfo();
    Conf::FrameInfo size = overlay->GetFrameInfo();
    int64_t x = Truncated(baseInfo.width * shape.position.x - size.width * 0.5 + 0.5);
    int64_t y = Truncated(baseInfo.height * shape.position.y - size.height * 0.5 + 0.5);

    const auto alphaHelper =
        boost::dynamic_pointer_cast<Helpers::AlphaHelper>(m_helperFactory.Create("applyEffectAlphaHelper"));
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = alphaHelper ? alphaHelper->ExtractAlpha(overlay) : nullptr;
    if (alpha) {
        // Only the visible part is drawn, so a foreground with a wide clear
        // border still lands where its pixels are.
        Proc::CropInfo box(size.width, 0, size.height, 0);
        CoreUtil::WidenBoxByNonZero(alpha, box);
        if (box.IsEmpty())
            return base;
        x += box.left;
        y += box.top;
        if (box.left != 0 || box.top != 0 || box.right < size.width || box.bottom < size.height) {
            overlay->Crop(box.left, box.top, box.right - box.left, box.bottom - box.top);
            size = overlay->GetFrameInfo();
        }
    }

    const int64_t left = std::max<int64_t>(-x, 0);
    const int64_t top = std::max<int64_t>(-y, 0);
    const int64_t right = std::min<int64_t>(size.width, int64_t(baseInfo.width) - x);
    const int64_t bottom = std::min<int64_t>(size.height, int64_t(baseInfo.height) - y);
    // Outside the frame, or touching it only along its right or bottom edge:
    // nothing of the foreground shows.
    if (right <= left || bottom <= top)
        return base;
    overlay->Crop(uint32_t(left), uint32_t(top), uint32_t(right - left), uint32_t(bottom - top));

    boost::intrusive_ptr<Proc::IDataVideo> result = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const Proc::SettingsColorspaceConverter withAlpha(PIX_FMT_BGRA, true);
    RunEffectWithSettings(m_factories, withAlpha, result, &m_timer);
    RunEffectWithSettings(m_factories, withAlpha, overlay, &m_timer);
    const Proc::SettingsEffectImageBlender blend(255, int(std::max<int64_t>(x, 0)), int(std::max<int64_t>(y, 0)),
                                                 Proc::SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL);
    RunEffectWithSettings(m_factories, blend, result, overlay, &m_timer);
    return result;
}

void PhotoCoreImpl::MergeForeground()
{
    IPhotoCoreUndo& undo = UndoEngine();
    const std::vector<ShapeInfo> foregrounds = undo.GetVisibleShapes(ShapeType::Foreground);
    if (foregrounds.empty())
        return;
    const boost::intrusive_ptr<Proc::IDataVideo> composed = ComposeForeground();

    SettingsCore next = IPhotoCore::PrepareFrameInfo(undo.GetSettings(-1), SettingsCore());
    next.SetBackgroundSettings(nullptr);
    next.SettingsEffects().PackageSettings().SetCurrentTool(IToolsId::BACKGROUND_ERASE);

    ShapeInfo hidden(foregrounds.back().GetImpl());
    hidden->visible = false;

    RAII::UndoTransactionGuard transaction(*undo.GetTransactionManager(), true);
    undo.AddStep(next, composed, nullptr,
                 MaskInfo(Proc::CropInfo(),
                          MaskInfo::MaskInfoEx(Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette,
                                                                              Proc::Color::Black(0), false))));
    ApplyShape(hidden, nullptr);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetBackground(const ioPath& file)
{
    return UndoEngine().GetBackground(file);
}

bool PhotoCoreImpl::ProcessEffectRemoveBackground(const boost::intrusive_ptr<IEffectSettings>& effect,
                                                  SettingsCore& state, Frames& frames, ProcessEffectSettings& process)
{
    const auto& parameters = dynamic_cast<const Proc::SettingsEffectRemoveBackground&>(effect->GetEffectSettings());
    IPhotoCoreUndo& undo = UndoEngine();
    const boost::intrusive_ptr<const BackgroundSettings> current = undo.GetSettings(-1).GetBackgroundSettings();
    bool hadBackground = current && !current->GetBgFileName().empty();

    // A new background: a colour or a picture behind the cut-out, the
    // shapes moved so that they keep their place over the picture.
    boost::intrusive_ptr<Proc::IDataVideo> background;
    const boost::intrusive_ptr<const BackgroundSettings> requested = state.GetBackgroundSettings();
    if (requested && (!current || *current != *requested)) {
        const Conf::FrameInfo frameInfo = GetVideoInfo(-1);
        const BackgroundSettings::SizeLimit& limit = requested->GetSizeLimit();
        if (requested->GetBgFileName().empty()) {
            const Proc::Color& color = requested->GetBgColor();
            // A colour has no size of its own; without a limit it takes the
            // image's rather than failing on an empty frame.
            const Conf::FrameInfo size = limit.enabled ? Conf::FrameInfo(limit.width, limit.height, 1, 1)
                                                       : Conf::FrameInfo(frameInfo.width, frameInfo.height, 1, 1);
            background =
                CoreUtil::CreateColorFrame(m_factories, color, color.a == 255 ? PIX_FMT_BGR24 : PIX_FMT_BGRA, size);
        } else {
            background = GetBackground(ioPath(requested->GetBgFileName()));
            if (background)
                background = background->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
            CoreUtil::ResizeFrameToSizeLimit(m_factories, background, limit, &m_timer);
        }
        const Conf::FrameInfo backgroundInfo = background ? background->GetFrameInfo() : frameInfo;
        if (backgroundInfo.width != frameInfo.width || backgroundInfo.height != frameInfo.height
            || backgroundInfo.aspectX != frameInfo.aspectX || backgroundInfo.aspectY != frameInfo.aspectY) {
            const ROI canvas((int32_t(frameInfo.width) - int32_t(backgroundInfo.width)) / 2,
                             (int32_t(frameInfo.height) - int32_t(backgroundInfo.height)) / 2,
                             int32_t(backgroundInfo.width), int32_t(backgroundInfo.height));
            for (const ShapeInfo& shape : GetVisibleShapes(ShapeType::All)) {
                ShapeInfo moved = shape.Crop(frameInfo, canvas);
                moved->position.positionDefault = false;
                ApplyShape(moved, nullptr);
            }
        }
        hadBackground = !requested->GetBgFileName().empty();
    }

    bool reuse = false;
    if (!hadBackground && !background && process.runShapeStep) {
        const std::vector<ShapeInfo> visible = GetVisibleShapes(ShapeType::Foreground);
        if (!visible.empty()) {
            const auto& made = visible.front()->ToForegroundInfo().renderingSettings;
            reuse = made.Morph == parameters.GetMorph() && made.Smooth == parameters.GetSmooth()
                    && made.Adapt == parameters.GetAdaptValue();
        }
    }

    boost::intrusive_ptr<Proc::IDataVideo> foreground;
    if (reuse) {
        frames[0] = nullptr;
    } else {
        frames[1] = undo.GetStepMask(Const::NO_VALUE);
        if (frames.size() < 3)
            frames.emplace_back();
        else
            frames[2] = nullptr;
        if (!frames[1]) {
            const uint32_t package = undo.GetSettings(-1).SettingsEffects().PackageSettings().GetPackageIndex();
            const boost::intrusive_ptr<Proc::IDataVideo> source = undo.GetStepFrame(package);
            frames[0] = source ? source->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr;
            frames[1] = undo.GetStepMask(package);
            if (!frames[1])
                boost::throw_exception(PhotoCoreException(GENERAL_ERROR)
                                           << TagLevelID(MESSAGE_LEVEL_WARNING)
                                           << TagDescription("The background removal needs a selection")
                                           << TagCallStack(GetCallStack()),
                                       boost::source_location(REMOVE_BACKGROUND_SOURCE, 235, __func__));
        }
        if (hadBackground)
            frames[2] = background ? background : undo.GetStepFrame(Const::NO_VALUE);
        ApplyEffectDefault(effect, state, frames, process);
        foreground = frames[0];
        frames[0] = nullptr;
    }
    frames[0] = background;

    if (foreground) {
        const std::vector<ShapeInfo> all = GetShapes(ShapeType::Foreground);
        ShapeInfo shape;
        if (!all.empty() && (all.back()->visible || all.back()->ToForegroundInfo().renderingSettings.InUse))
            shape = ShapeInfo(all.back().GetImpl());
        else
            shape = ShapeInfo(*ForegroundInfo::Create(GetCurrentToolID()));
        shape->position.x = parameters.GetPositionX();
        shape->position.y = parameters.GetPositionY();
        shape->visible = true;
        auto& rendering = shape->ToForegroundInfo().renderingSettings;
        rendering.Smooth = parameters.GetSmooth();
        rendering.Morph = parameters.GetMorph();
        rendering.Adapt = parameters.GetAdaptValue();
        process.shapes.emplace_back(shape, foreground);
        if (!frames[0])
            PublishDrawerEventForeground(undo, {{std::string(), std::string(), -1}, foreground});
    } else if (background && hadBackground) {
        const std::vector<ShapeInfo> all = GetShapes(ShapeType::Foreground);
        process.shapes.emplace_back(all.empty() ? ShapeInfo(*ForegroundInfo::Create(GetCurrentToolID())) : all.back(),
                                    nullptr);
    }
    return true;
}

} // namespace Orvane::PhotoCore
