#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderBase.h"
#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Orvane::PhotoCore::Painters {

/// Paints a list of effects onto the image with the brush: the image is
/// processed once (the effect frame), and the mask lets the effect frame show
/// through the unprocessed image. A preview worker recomputes the whole
/// blended image whenever the effects, the transparency or the mask change;
/// the finished stroke stores the effect frame, the blended image and the
/// mask as one undo transaction. A painter made for the package the current
/// step already shows resumes from that step's stored frames.
/// @code
/// PhotoCorePainterEffectBlenderWithBrush painter(initializer);
/// painter.PaintXY(10, 10);
/// painter.ApplyEffects(effects, [](const auto& frame) { show(frame); }, false); // previews on the worker
/// painter.Commit(false);
/// @endcode
/// The stroke's thread and the worker exchange the mask, its area and the
/// effect frame only as snapshots taken under the settings mutex; the worker
/// blends with a blender of its own.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectBlenderBase : public PhotoCorePainterBrush
{
public:
    /// Throws std::invalid_argument when the painter settings are not
    /// effect-blender settings.
    explicit PhotoCorePainterEffectBlenderBase(const Initializer& initializer);
    /// Waits for the worker's pass, callback included.
    ~PhotoCorePainterEffectBlenderBase() override;

    /// Keeps the callback; a new transparency or a new non-empty effect list
    /// is stored and handed back to the core. With a selection the worker
    /// then previews (started when there is none).
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    /// Stops the worker, then stores the stroke, unless nothing changed (and
    /// `force` is false) or the selection lies only on transparent pixels.
    void Commit(bool force) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    /// 255 minus the low byte of the blend source: the effect's opacity.
    static Blender::IBlender::Initializer BlenderInitializer(int blendSource);

    /// Copies, for callers outside the stroke's thread.
    boost::intrusive_ptr<Proc::IDataVideo> GetEffectFrame() const;
    EffectsSettings GetEffectsSettings() const;
    bool IsWorkerRunning() const { return m_worker != nullptr; }

protected:
    /// One step of the brush with the rule; empty without a start point.
    PaintPatch PaintBlendStep(int x, int y, WriteRule rule);

private:
    void SyncWithCurrentState();
    void ComputeEffectFrame(const EffectsSettings& effects);
    boost::intrusive_ptr<Proc::IDataVideo> MakeEffectFrame(const EffectsSettings& effects) const;
    void StartThread();
    void StopThread();
    void ThreadMain();

    bool m_noStartPoint;
    boost::intrusive_ptr<Blender::IBlendersFactory> m_blendersFactory;
    boost::intrusive_ptr<SettingsPainterEffectBlenderBase> m_settings;
    FrameCallback m_frameReadyCallback;
    std::mutex m_stateMutex;
    std::mutex m_workMutex;
    mutable std::mutex m_settingsMutex;
    std::condition_variable m_workTaken;
    std::condition_variable m_workSignal;
    std::atomic<uint8_t> m_started{0};
    std::atomic<uint8_t> m_running{0};
    std::atomic<uint8_t> m_hasWork{0};
    std::atomic<uint8_t> m_effectsChanged{0};
    std::shared_ptr<std::thread> m_worker;
    /// The record the current blender was made from; the worker makes its
    /// own blender from it, so that two threads never share one.
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore::Painters
