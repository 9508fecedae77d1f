#include "Applications/PhotoCore/Painters/Details/PackageBrushCompositor.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CacheEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <typeinfo>
#include <utility>

namespace Orvane::PhotoCore::Painters::Details {

namespace {

constexpr uint32_t NO_BACKGROUND_FRAME = 0xFFFFFFFF;
constexpr int32_t DOWNSCALE_FOREGROUND = 1;
constexpr int32_t DOWNSCALE_BACKGROUND = 2;
/// The size the marked effect lists run at.
constexpr uint32_t DOWNSCALED_WIDTH = 1024;
constexpr uint32_t DOWNSCALED_HEIGHT = 768;

uint32_t RoundUpToEven(uint32_t value)
{
    return value % 2 == 0 ? value : value + 1;
}

} // namespace

PackageBrushCompositor::PackageBrushCompositor(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer,
                                               IPhotoCoreUndo* undo, CacheEffectsPackageWithBrush* cache)
    : m_drawer(drawer), m_undo(undo), m_cache(cache)
{
    const boost::intrusive_ptr<const Proc::IEffectFactory> effects = factories->GetEffectFactory();
    m_converter = effects->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_shapeMask = effects->CreateOneInputEffect(Proc::SettingsEffectShapeMask::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_imageBlender =
        effects->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_extraAlphaExtractor =
        effects->CreateOneInputEffect(Proc::SettingsEffectExtraAlphaExtractor::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_alphaInserter =
        effects->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_downscaler = effects->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_upscaler = effects->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID, Proc::ImplNames::DEFAULT);
    m_extraAlphaExtractor->SetSettings(Proc::SettingsEffectExtraAlphaExtractor(PIX_FMT_NONE));
    m_extractorFormat = PIX_FMT_NONE;
    m_alphaInserter->SetSettings(Proc::SettingsEffectAlphaInserter());
}

PackageBrushCompositor::~PackageBrushCompositor() = default;

int32_t PackageBrushCompositor::DownscaleMode(int32_t optimizationMode, uint32_t width)
{
    // A frame that thin has nothing to gain and would not survive the
    // stretch to 1024 by 768 and back.
    return width < 5 ? 0 : optimizationMode;
}

PackageBrushCompositor::Result PackageBrushCompositor::Run(Frame& video, const IEffectSettings& effect,
                                                           const PackageBrushSnapshot& brush)
{
    const auto& blender = dynamic_cast<const SettingsEffectMaskBlender&>(effect.GetEffectSettings());
    SettingsEffectMaskBlender& cached = m_cache->settings;

    const bool alphaUnchanged = !blender.GetUseExternalMask() && cached.IsAlphaEqual(blender);
    const bool foregroundUnchanged = cached.IsFgEffectsEqual(blender);
    const bool backgroundUnchanged = cached.IsBgEffectsEqual(blender);
    if (!(cached == blender))
        cached = blender;
    if (!foregroundUnchanged)
        m_cache->frame2.reset();
    if (!backgroundUnchanged)
        m_cache->frame1.reset();
    if (!alphaUnchanged)
        m_cache->frame3.reset();

    const uint32_t index = blender.GetBackgroundFrameIndex();
    if (brush.hasSelection && blender.GetForegroundEffects().empty() && blender.GetBackgroundEffects().empty()
        && index == NO_BACKGROUND_FRAME) {
        video = video->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        return Result();
    }

    const Conf::FrameInfo size = video->GetFrameInfo();
    m_width = size.width;
    m_height = size.height;
    const int32_t mode = DownscaleMode(cached.GetOptimizationMode(), size.width);
    if (mode != 0) {
        Proc::SettingsResizer down;
        down.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIDES,
                           Conf::FrameInfo(DOWNSCALED_WIDTH, DOWNSCALED_HEIGHT, 1, 1));
        m_downscaler->SetSettings(down);
        Conf::FrameInfo back = size;
        back.width = RoundUpToEven(back.width);
        back.height = RoundUpToEven(back.height);
        Proc::SettingsResizer up;
        up.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_SIZE, back);
        m_upscaler->SetSettings(up);
    }
    if (video->GetPixFmt() != m_lastPixelFormat) {
        m_lastPixelFormat = video->GetPixFmt();
        m_converter->SetSettings(Proc::SettingsColorspaceConverter(video->GetPixFmt(), true));
    }

    Frame other = index == NO_BACKGROUND_FRAME
                      ? ListResult(m_cache->frame1, video, true, (mode & DOWNSCALE_BACKGROUND) != 0)
                      : m_undo->GetStepFrame(index);
    Frame result = ListResult(m_cache->frame2, video, false, (mode & DOWNSCALE_FOREGROUND) != 0);

    Result outcome;
    outcome.blended = true;
    int swaps = 0;
    if (cached.GetUseExternalMask()) {
        std::swap(result, other);
        ++swaps;
        if (cached.GetBlendingStrength() == 0 && !brush.hasSelection) {
            video = result->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            outcome.background = video;
            return outcome;
        }
    }

    int alpha = 255 - blender.GetBlendingStrength();
    if (blender.GetSwapFramesIfMaskFound()) {
        if (brush.hasSelection) {
            std::swap(result, other);
            ++swaps;
        } else {
            alpha = blender.GetBlendingStrength();
        }
    }
    const bool roi = !brush.area.IsEmpty();
    // The cached frames are never written: the blender makes a new frame, so
    // only the part of the overlay that takes the selection as alpha needs a
    // copy of its own, and the brush's background may share its pixels.
    outcome.background = (swaps % 2 == 0 ? other : result)->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    other = other->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    if (roi)
        other->Crop(brush.area.left, brush.area.top, brush.area.right - brush.area.left,
                    brush.area.bottom - brush.area.top);
    if (brush.hasSelection)
        other = other->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    UpdateAlpha(other, brush);
    UpdateExtractedAlpha(result);
    if (brush.hasSelection) {
        m_alphaInserter->Process(other, m_cache->frame3);
        const uint32_t planes = Proc::GetPlanesCount(other);
        other->SetPlane(planes, static_cast<const Proc::IDataVideo&>(*m_cache->frame3).GetPlane(0));
        other->SetPlane(planes + 1, static_cast<const Proc::IDataVideo&>(*m_cache->frame4).GetPlane(0));
    }
    const int x = roi ? static_cast<int>(brush.area.left) : 0;
    const int y = roi ? static_cast<int>(brush.area.top) : 0;
    m_imageBlender->SetSettings(
        Proc::SettingsEffectImageBlender(alpha, x, y, Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
    m_imageBlender->Process(result, other);
    video = result;
    return outcome;
}

const PackageBrushCompositor::Frame& PackageBrushCompositor::ListResult(Frame& slot, const Frame& video,
                                                                        bool background, bool downscale)
{
    if (slot)
        return slot;
    const SettingsEffectMaskBlender& blender = m_cache->settings;
    const SettingsEffectMaskBlender::Effects& list =
        background ? blender.GetBackgroundEffects() : blender.GetForegroundEffects();
    Frame frame = video;
    if (downscale)
        m_downscaler->Process(frame);
    else if (!list.empty())
        // The effects may work in place; the input is the caller's image.
        frame = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    for (const auto& effect : list) {
        IPhotoCoreDrawer::Frames frames{frame};
        m_drawer->ApplyEffectToFrames(frames, SettingsCore(effect), IPhotoCoreDrawer::KEEP_FORMAT);
        frame = frames.front();
    }
    if (downscale) {
        m_upscaler->Process(frame);
        frame->Crop(0, 0, m_width, m_height);
    }
    m_converter->Process(frame);
    slot = frame;
    return slot;
}

void PackageBrushCompositor::UpdateAlpha(const Frame& frame, const PackageBrushSnapshot& brush)
{
    if (m_cache->frame3 && m_cache->frame3->GetFrameInfo() == frame->GetFrameInfo())
        return;
    m_cache->frame4.reset();
    if (m_cache->settings.GetUseExternalMask()) {
        Frame alpha = brush.mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        if (brush.area.left < brush.area.right)
            alpha->Crop(brush.area.left, brush.area.top, brush.area.right - brush.area.left,
                        brush.area.bottom - brush.area.top);
        m_cache->frame3 = alpha->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        return;
    }
    m_shapeMask->SetSettings(m_cache->settings.GetAlpha());
    Frame alpha = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    m_shapeMask->Process(alpha);
    m_cache->frame3 = alpha;
}

void PackageBrushCompositor::UpdateExtractedAlpha(const Frame& frame)
{
    if (m_cache->frame4 && frame->GetPixFmt() == m_extractorFormat)
        return;
    Frame extracted = m_cache->frame3->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    if (frame->GetPixFmt() != m_extractorFormat) {
        m_extractorFormat = frame->GetPixFmt();
        m_extraAlphaExtractor->SetSettings(Proc::SettingsEffectExtraAlphaExtractor(frame->GetPixFmt()));
    }
    m_extraAlphaExtractor->Process(extracted);
    m_cache->frame4 = extracted;
}

} // namespace Orvane::PhotoCore::Painters::Details
