#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBlenderBase.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"

#include <glog/logging.h>

#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

boost::intrusive_ptr<SettingsPainterEffectBlenderBase>
EffectBlenderSettings(const IPhotoCorePainter::Initializer& initializer)
{
    // A copy: the painter changes its settings while the stroke goes on and
    // hands them back to the core, which must not see them change later.
    boost::intrusive_ptr<SettingsPainterEffectBlenderBase> settings;
    if (initializer.settings && *initializer.settings)
        settings = boost::dynamic_pointer_cast<SettingsPainterEffectBlenderBase>((*initializer.settings)->Clone());
    if (!settings)
        throw std::invalid_argument("The effect-blender painters need effect-blender painter settings");
    return settings;
}

boost::intrusive_ptr<Blender::IBlender> EffectBlenderBlender(const IPhotoCorePainter::Initializer& initializer,
                                                             int blendSource)
{
    return (*initializer.blendersFactory)->Create(PhotoCorePainterEffectBlenderBase::BlenderInitializer(blendSource));
}

bool SamePackage(const EffectsSettingsPackage& a, const EffectsSettingsPackage& b)
{
    return a.GetCurrentToolID() == b.GetCurrentToolID() && a.GetPackageName() == b.GetPackageName()
           && a.GetPresetName() == b.GetPresetName();
}

} // namespace

PhotoCorePainterEffectBlenderBase::PhotoCorePainterEffectBlenderBase(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(
          initializer,
          EffectBlenderBlender(
              initializer, EffectBlenderSettings(initializer)->GetEffectsSettings().PackageSettings().GetBlendSource()),
          false),
      m_noStartPoint(initializer.noStartPoint),
      m_blendersFactory(*initializer.blendersFactory),
      m_settings(EffectBlenderSettings(initializer)),
      m_blenderInitializer(BlenderInitializer(m_settings->GetEffectsSettings().PackageSettings().GetBlendSource()))
{
    SyncWithCurrentState();
}

PhotoCorePainterEffectBlenderBase::~PhotoCorePainterEffectBlenderBase()
{
    try {
        StopThread();
    } catch (const std::exception& e) {
        LOG(WARNING) << "Effect blender: " << e.what();
    }
}

Blender::IBlender::Initializer PhotoCorePainterEffectBlenderBase::BlenderInitializer(int blendSource)
{
    Blender::IBlender::Initializer initializer(Blender::IBlender::Initializer::Frame, Proc::Color::Black(0), false);
    initializer.SetOpacity(static_cast<unsigned char>(255 - (blendSource & 0xFF)));
    return initializer;
}

void PhotoCorePainterEffectBlenderBase::SyncWithCurrentState()
{
    const SettingsCore& current = m_undo->GetSettings(-1);
    const EffectsSettingsPackage& currentPackage = current.SettingsEffects().PackageSettings();
    EffectsSettings& effects = m_settings->GetEffectsSettings();
    EffectsSettingsPackage& package = effects.PackageSettings();
    package.SetCurrentTool(*m_settings);
    package.SetPackageIndex(m_undo->GetCurrentStep());
    package.SetEffectIndex(Const::NO_VALUE);
    if (SamePackage(currentPackage, package)) {
        package.SetPackageIndex(currentPackage.GetPackageIndex());
        // The image as it was before the package was first applied.
        m_currentFrame = m_undo->GetStepFrame(currentPackage.GetPackageIndex());
        if (IEffectSettings::Equal(current.SettingsEffects().EffectsConst(), effects.EffectsConst())) {
            package.SetEffectIndex(currentPackage.GetEffectIndex());
            m_source = m_undo->GetStepFrame(currentPackage.GetEffectIndex())->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            return;
        }
    }
    if (!m_noStartPoint)
        ComputeEffectFrame(effects);
}

boost::intrusive_ptr<Proc::IDataVideo>
PhotoCorePainterEffectBlenderBase::MakeEffectFrame(const EffectsSettings& effects) const
{
    SettingsCore state;
    state.SettingsEffects() = effects;
    state.SettingsEffects().PackageSettings().SetBlendSource(0);
    IPhotoCoreDrawer::Frames frames{m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP)};
    const PixFmt format = frames[0]->GetPixFmt();
    m_drawer->ApplyEffectToFrames(frames, state, IPhotoCoreDrawer::KEEP_FORMAT);
    boost::intrusive_ptr<Proc::IDataVideo> frame = frames.at(0);
    if (frame->GetPixFmt() != format)
        RunOneInputEffect(m_factories, Proc::SettingsColorspaceConverter(format, true), frame);
    return frame;
}

void PhotoCorePainterEffectBlenderBase::ComputeEffectFrame(const EffectsSettings& effects)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = MakeEffectFrame(effects);
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    m_source = std::move(frame);
}

IPhotoCorePainter::PaintPatch PhotoCorePainterEffectBlenderBase::PaintBlendStep(int x, int y, WriteRule rule)
{
    if (m_noStartPoint)
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    const boost::intrusive_ptr<Proc::IDataVideo> stamp = (*m_brush)->GetStamp();
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    bool changed = false;
    const Proc::CropInfo area = m_area;
    const Proc::CropInfo rect = StampSegment(stamp, x, y, changed, rule);
    // Lowering the mask never selects a pixel that was not selected before.
    if (rule == WriteRule::ComplementMinimum)
        m_area = area;
    if (!changed)
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    m_changed = true;
    m_dirty.Align(rect);
    return ComposePatch(rect, !m_source);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectBlenderBase::GetVideo(bool fill) const
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return PhotoCorePainterBrush::GetVideo(fill);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectBlenderBase::GetEffectFrame() const
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return m_source;
}

EffectsSettings PhotoCorePainterEffectBlenderBase::GetEffectsSettings() const
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    return m_settings->GetEffectsSettings();
}

void PhotoCorePainterEffectBlenderBase::ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool)
{
    {
        std::lock_guard<std::mutex> lock(m_settingsMutex);
        m_frameReadyCallback = std::move(callback);
        EffectsSettings& own = m_settings->GetEffectsSettings();
        bool stored = false;
        const int blendSource = effects.PackageSettings().GetBlendSource();
        if (blendSource != own.PackageSettings().GetBlendSource()) {
            own.PackageSettings().SetBlendSource(blendSource);
            m_blenderInitializer = BlenderInitializer(blendSource);
            m_blender = m_blendersFactory->Create(m_blenderInitializer);
            stored = true;
        }
        if (!effects.Effects().empty() && !IEffectSettings::Equal(effects.EffectsConst(), own.EffectsConst())) {
            m_effectsChanged = 1;
            own.PackageSettings().SetEffectIndex(Const::NO_VALUE);
            own.SetEffectsConst(effects.EffectsConst());
            stored = true;
        }
        if (!stored)
            return;
        m_drawer->SetSettingsPainter(m_settings->Clone(), nullptr);
    }
    if (!HasSelection())
        return;
    m_changed = true;
    {
        std::lock_guard<std::mutex> lock(m_workMutex);
        m_hasWork = 1;
    }
    m_workSignal.notify_all();
    if (!m_worker)
        StartThread();
}

void PhotoCorePainterEffectBlenderBase::ThreadMain()
{
    VLOG(30) << "Thread started";
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_started = 1;
        m_running = 1;
    }
    m_workSignal.notify_all();
    boost::intrusive_ptr<Blender::IBlender> blender;
    Blender::IBlender::Initializer blenderMadeFrom;
    for (;;) {
        if (!m_running) {
            VLOG(30) << "Thread done";
            return;
        }
        {
            std::unique_lock<std::mutex> lock(m_workMutex);
            m_workSignal.wait(lock, [this] { return m_hasWork || !m_running; });
            if (!m_hasWork)
                continue;
            m_hasWork = 0;
            m_workTaken.notify_all();
        }
        const bool effectsChanged = m_effectsChanged.exchange(0) != 0;
        FrameCallback callback;
        Blender::IBlender::Initializer blenderInitializer;
        EffectsSettings effects;
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        Proc::CropInfo area;
        boost::intrusive_ptr<Proc::IDataVideo> effectFrame;
        {
            std::lock_guard<std::mutex> lock(m_settingsMutex);
            callback = m_frameReadyCallback;
            blenderInitializer = m_blenderInitializer;
            if (effectsChanged)
                effects.SetEffectsConst(m_settings->GetEffectsSettings().EffectsConst());
            mask = m_mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            area = m_area;
            effectFrame = m_source;
        }
        try {
            if (effectsChanged) {
                effectFrame = MakeEffectFrame(effects);
                std::lock_guard<std::mutex> lock(m_settingsMutex);
                m_source = effectFrame;
            }
            if (!blender || blenderMadeFrom != blenderInitializer) {
                blender = m_blendersFactory->Create(blenderInitializer);
                blenderMadeFrom = blenderInitializer;
            }
            const boost::intrusive_ptr<Proc::IDataVideo> base = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            boost::intrusive_ptr<Proc::IDataVideo> out;
            blender->Blend(out, base, mask, area, effectFrame, false, 0, 0);
            if (callback)
                callback(out);
        } catch (const std::exception& e) {
            LOG(WARNING) << "Thread exception: " << e.what();
        } catch (...) {
            LOG(WARNING) << "Thread exception";
        }
    }
}

void PhotoCorePainterEffectBlenderBase::StartThread()
{
    VLOG(30) << "Start thread";
    m_started = 0;
    m_worker = std::make_shared<std::thread>(&PhotoCorePainterEffectBlenderBase::ThreadMain, this);
    std::unique_lock<std::mutex> lock(m_stateMutex);
    m_workSignal.wait(lock, [this] { return m_started != 0; });
}

void PhotoCorePainterEffectBlenderBase::StopThread()
{
    if (!m_worker)
        return;
    VLOG(30) << "Stop thread";
    {
        std::unique_lock<std::mutex> lock(m_workMutex);
        m_workTaken.wait(lock, [this] { return m_hasWork == 0; });
        m_running = 0;
    }
    m_workSignal.notify_all();
    if (m_worker->joinable()) {
        m_worker->join();
        m_worker.reset();
    }
}

void PhotoCorePainterEffectBlenderBase::Commit(bool force)
{
    StopThread();
    if ((!m_changed && !force) || RestrictSelectionToOpaque(true)) {
        m_statistic.SetName(std::string());
        return;
    }
    SettingsCore state = IPhotoCore::PrepareFrameInfo(m_undo->GetSettings(-1), SettingsCore());
    state.SettingsEffects() = m_settings->GetEffectsSettings();
    EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
    RAII::UndoTransactionGuard transaction(*m_undo->GetTransactionManager(), true);
    if (package.GetEffectIndex() == Const::NO_VALUE) {
        if (!m_source)
            ComputeEffectFrame(m_settings->GetEffectsSettings());
        package.SetEffectIndex(m_undo->GetCurrentStep() + 1);
        package.SetBlendSource(0);
        m_undo->AddStep(state, m_source, nullptr, MaskInfo());
    }
    const boost::intrusive_ptr<Proc::IDataVideo> blended =
        ComposeFrame(m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_VIEW), m_source, false);
    package.SetBlendSource(m_settings->GetEffectsSettings().PackageSettings().GetBlendSource());
    m_undo->AddStep(state, blended, nullptr, MaskInfo());
    const Blender::IBlender::Initializer maskBlender(Blender::IBlender::Initializer::Frame, Proc::Color::Black(1),
                                                     false);
    m_undo->PushMask(m_mask, MaskInfo(m_area, MaskInfo::MaskInfoEx(m_settings, maskBlender)));
}

} // namespace Orvane::PhotoCore::Painters
