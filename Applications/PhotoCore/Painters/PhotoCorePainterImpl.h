#pragma once

#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>

namespace Orvane::PhotoCore::Painters {

/// The state every painter holds once: the core's objects, the statistic
/// settings of its painter settings, the image of the current undo step and
/// the counters the core reads when the stroke ends. Painters derive from it
/// virtually, so a painter that combines two painter bases still has one
/// copy. Its own answers to the painter contract are the do-nothing ones,
/// except PaintXY and GetVideo, which a painter must provide.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterImpl : public virtual IPhotoCorePainter
{
public:
    ~PhotoCorePainterImpl() override;

    void Start(int x, int y) override;
    /// Throws std::runtime_error "not implemented".
    PaintPatch PaintXY(int x, int y) override;
    /// Drops the callback without calling it.
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    /// Only marks the painter finished.
    void InvertSelection() override;
    void ClearSelection() override;
    void Commit(bool force) override;
    bool UsesBlendSource(int x, int y, int flags) const override;
    /// Throws std::runtime_error "not implemented".
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;
    /// Total time and count, with "Painting time", "Painted count", "Patching
    /// time" and "Patched count" below them; times are divided by 1e6.
    Core::Property GetStatistic() const override;
    const StatisticSettings& GetStatisticSettings() const override;

    bool IsFinished() const { return m_finished; }

protected:
    explicit PhotoCorePainterImpl(const Initializer& initializer);

    /// The mask a brush painter starts from: unless `fresh`, a copy of the
    /// current step's mask that leaves the stored one untouched; otherwise,
    /// or without a mask, a new black mask of the image's size.
    boost::intrusive_ptr<Proc::IDataVideo> GetInitialMask(bool fresh) const;

    /// One stamped stroke segment / one composed patch.
    void CountPainted();
    void CountPatched();

    // Painters and the core add to them while a stroke runs; the effects
    // painters count from their worker too, hence atomic.
    std::atomic<int64_t> m_totalTime{0};
    std::atomic<int64_t> m_paintingTime{0};
    std::atomic<int64_t> m_patchingTime{0};
    std::atomic<uint64_t> m_callCount{0};
    std::atomic<uint64_t> m_paintedCount{0};
    std::atomic<uint64_t> m_patchedCount{0};

    const Proc::ICoreFactories* m_factories;
    boost::intrusive_ptr<IPhotoCoreDrawer> m_drawer;
    boost::intrusive_ptr<IPhotoCoreUndo> m_undo;
    StatisticSettings m_statistic;
    /// The image of the undo step that was current when the stroke began.
    boost::intrusive_ptr<Proc::IDataVideo> m_currentFrame;
    bool m_finished = false;
};

} // namespace Orvane::PhotoCore::Painters
