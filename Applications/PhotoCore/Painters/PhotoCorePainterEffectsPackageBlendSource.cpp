#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBlendSource.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"
#include "Applications/PhotoCore/Helpers/BlendHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

const char* const BLEND_SOURCE_FILE = "Applications/PhotoCore/Painters/EffectsPackageBlendSource";

[[noreturn]] void ThrowSelectionRequired(const char* function, int line)
{
    boost::throw_exception(
        PhotoCoreException(GENERAL_ERROR) << TagDescription("Selection required"),
        boost::source_location(BLEND_SOURCE_FILE, static_cast<boost::uint_least32_t>(line), function));
}

int32_t BlendSourceMaskMode(const IPhotoCorePainter::Initializer& initializer)
{
    const auto* settings =
        initializer.settings
            ? dynamic_cast<const SettingsPainterEffectsPackageBlendSource*>(initializer.settings->get())
            : nullptr;
    return settings ? static_cast<int32_t>(settings->GetMaskMode()) : 0;
}

} // namespace

PhotoCorePainterEffectsPackageBlendSource::PhotoCorePainterEffectsPackageBlendSource(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterEffectsPackageBaseSource(initializer),
      m_maskMode(BlendSourceMaskMode(initializer))
{
}

PhotoCorePainterEffectsPackageBlendSource::~PhotoCorePainterEffectsPackageBlendSource()
{
    JoinWorker();
}

void PhotoCorePainterEffectsPackageBlendSource::Start(int x, int y)
{
    PhotoCorePainterEffectsPackageBaseSource::Start(x, y);
    if (m_maskMode == MASK_IGNORED)
        return;
    const Frame mask = m_undo->GetStepMask(Const::NO_VALUE);
    if (!mask) {
        if (m_maskMode == MASK_REQUIRED)
            ThrowSelectionRequired("void PhotoCorePainterEffectsPackageBlendSource::Start(int, int)", __LINE__);
        return;
    }
    const Helpers::ApplyEffectHelperFactory helpers(m_factories, m_helperTimer, m_undo);
    m_blendHelper =
        boost::dynamic_pointer_cast<Helpers::BlendHelper>(helpers.Create(Proc::SettingsEffectImageBlender::CLASS_ID));
    if (!m_blendHelper || !m_secondFrame)
        return;
    // The second frame may be the stored step itself, whose pixels the
    // binding must not change.
    m_secondFrame = m_secondFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    m_boundMask = mask;
    m_blendHelper->PrepareBlendSourceAlpha(m_secondFrame, m_boundMask);
}

void PhotoCorePainterEffectsPackageBlendSource::ApplyEffects(const EffectsSettings& effects, FrameCallback callback,
                                                             bool deferred)
{
    if (effects.Effects().empty()) {
        PhotoCorePainterEffectsPackageBaseSource::ApplyEffects(effects, std::move(callback), deferred);
        return;
    }
    ApplyBlend(effects, std::move(callback), deferred);
}

void PhotoCorePainterEffectsPackageBlendSource::ApplyBlend(const EffectsSettings& effects, FrameCallback callback,
                                                           bool deferred)
{
    EffectsSettings withBlend(effects);
    withBlend.Effects().push_back(BlendSettings::Create(Proc::SettingsEffectImageBlender(
        effects.PackageSettings().GetBlendSource(), 0, 0, Proc::SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL)));
    // The worker's final frame (region copied back, alpha restored) is what
    // the stroke records.
    FrameCallback keep = [this, callback = std::move(callback)](const Frame& frame) {
        {
            std::lock_guard<std::mutex> lock(m_blendedMutex);
            m_blended = frame;
        }
        if (callback)
            callback(frame);
    };
    PhotoCorePainterEffectsPackageBaseSource::ApplyEffects(withBlend, std::move(keep), deferred);
}

PhotoCorePainterEffectsPackageBlendSource::Frame PhotoCorePainterEffectsPackageBlendSource::GetBlendedFrame() const
{
    std::lock_guard<std::mutex> lock(m_blendedMutex);
    return m_blended;
}

SettingsCore PhotoCorePainterEffectsPackageBlendSource::MakeSettingsCore() const
{
    SettingsCore state = PhotoCorePainterEffectsPackageBaseSource::MakeSettingsCore();
    EffectsSettings& effects = state.SettingsEffects();
    EffectsSettingsPackage& package = effects.PackageSettings();
    // The frame before the package and the package's full result, so that a
    // later stroke on the new step finds the same two frames.
    package.SetPackageIndex(m_secondIndex);
    package.SetEffectIndex(m_basicFrameIndex);
    if (const auto blender = IEffectSettings::Find(effects.Effects(), Proc::SettingsEffectImageBlender::CLASS_ID))
        package.SetBlendSource(
            dynamic_cast<const Proc::SettingsEffectImageBlender&>(blender->GetEffectSettings()).GetAlpha());
    // The recipe of the package's own step, not the blender of this stroke.
    effects.Effects() =
        EffectsSettings(m_undo->GetSettings(static_cast<int>(m_basicFrameIndex)).SettingsEffects()).Effects();
    return state;
}

PhotoCorePainterEffectsPackageBlendSource::Frame PhotoCorePainterEffectsPackageBlendSource::FinalBlend() const
{
    if (Frame blended = GetBlendedFrame())
        return blended;
    // No preview finished (the updates were only queued): the stroke still
    // records the blend it asked for, computed here as a pass would.
    if (!m_sourceFrame)
        throw std::logic_error("The blend-source package has no source frame before Start");
    Frame frame = m_sourceFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    for (const Effect& effect : CopyEffects())
        ApplyImpl(frame, effect);
    m_alphaHelper->RestoreAlpha(frame);
    return frame;
}

void PhotoCorePainterEffectsPackageBlendSource::ApplyOnSave(Frame&, const SettingsCore& state) const
{
    const SettingsCore next = IPhotoCore::PrepareFrameInfo(m_undo->GetSettings(-1), state);
    Frame mask;
    MaskInfo maskInfo;
    if (m_maskMode != MASK_IGNORED) {
        mask = m_undo->GetStepMask(Const::NO_VALUE);
        if (mask)
            maskInfo = m_undo->GetMaskInfo(-1);
        else if (m_maskMode == MASK_REQUIRED)
            ThrowSelectionRequired(
                "void PhotoCorePainterEffectsPackageBlendSource::ApplyOnSave(Frame&, const SettingsCore&) const",
                __LINE__);
    }
    m_undo->AddStep(next, FinalBlend(), mask, maskInfo);
}

} // namespace Orvane::PhotoCore::Painters
