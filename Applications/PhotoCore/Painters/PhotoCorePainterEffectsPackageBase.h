#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "Applications/PhotoCore/CoreUtil/EffectsPriorityList.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterImpl.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylProperty/PerformanceTimer.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Orvane::Proc {
class IOneInputEffectVideo;
}

namespace Orvane::PhotoCore::Helpers {
class AlphaHelper;
}

namespace Orvane::PhotoCore::Painters {

/// The machinery of the painters that preview a whole effects package while
/// a tool edits it: the package's effect set, a worker that recomputes the
/// preview whenever new settings arrive (merging the updates that arrive
/// while it runs), the region of interest, and the end of the stroke, which
/// either records the package or, when the tool emptied it, brings back the
/// frame the package started from. It paints nothing itself; derived
/// painters say how one effect runs on a frame (ApplyImpl) and how the
/// result is recorded (ApplyOnSave).
/// @code
/// painter->Start(0, 0);
/// painter->ApplyEffects(effects, [](const Frame& preview) { show(preview); }, false); // waits for the preview
/// painter->Commit(false);
/// @endcode
/// Every concrete package painter calls JoinWorker in its destructor: the
/// worker calls its ApplyImpl.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectsPackageBase : public virtual PhotoCorePainterImpl,
                                                                    public virtual IPhotoCorePainter,
                                                                    public CoreUtil::EffectsPriorityList
{
public:
    using Frame = boost::intrusive_ptr<Proc::IDataVideo>;
    using Effect = boost::intrusive_ptr<const IEffectSettings>;

    ~PhotoCorePainterEffectsPackageBase() override;

    /// Resumes a package of the same name that the current step shows (its
    /// effects and the frame it was first applied to) and fetches the source
    /// frame.
    void Start(int x, int y) override;
    /// Throws std::runtime_error "not implemented".
    PaintPatch PaintXY(int x, int y) override;
    /// Puts the effects into the set (a later effect of a class id replaces
    /// the earlier one) and runs the preview. Without `deferred`, and when no
    /// worker runs, waits until the worker ran out of work and rethrows a
    /// neural failure of its run; otherwise only queues. An empty list marks
    /// the package cleared for good.
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    void ClearSelection() override;
    /// Records the package (ApplyOnSave) once a running preview ended; a
    /// cleared package restores the frame it started from as a new step.
    void Commit(bool force) override;
    /// Throws std::runtime_error "not implemented".
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const override;

    /// Records the package's state; the base throws "not implemented".
    virtual void ApplyOnSave(Frame& video, const SettingsCore& state) const;
    /// Runs one effect on the frame in place; the base throws "not
    /// implemented".
    virtual void ApplyImpl(Frame& frame, Effect effect) const;
    /// The state of the package result: the current step's frame settings,
    /// the package record and clones of the effects in running order.
    virtual SettingsCore MakeSettingsCore() const;

    uint32_t GetBasicFrameIndex() const { return m_basicFrameIndex; }
    bool IsCleared() const { return m_cleared; }

protected:
    explicit PhotoCorePainterEffectsPackageBase(const Initializer& initializer);

    /// Waits for the last worker to end. Must run in the destructor of every
    /// concrete painter, before its ApplyImpl goes away.
    void JoinWorker();
    /// The current step's package record when it names this package.
    const SettingsCore* FindResumedState() const;
    /// The effect set as the worker would take it now.
    EffectSet CopyEffects() const;

    boost::intrusive_ptr<SettingsPainterEffectsPackage> m_settings;
    uint32_t m_basicFrameIndex;
    std::string m_packageName;
    bool m_cleared = false;
    Core::PerformanceTimer m_helperTimer;
    boost::intrusive_ptr<Helpers::AlphaHelper> m_alphaHelper;
    Frame m_sourceFrame;
    FrameCallback m_previewCallback;
    mutable std::mutex m_effectsMutex;
    std::mutex m_passMutex;
    std::mutex m_runMutex;
    /// Both change only under m_effectsMutex, so that an update queued just
    /// while the worker finds no more work still starts a run.
    std::atomic<bool> m_newWork{false};
    std::atomic<bool> m_running{false};
    std::shared_ptr<std::thread> m_worker;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
    int32_t m_converterFormat = -1;

private:
    void RunWorker(std::promise<int> done);
    /// One preview pass over copies of the set and the callback.
    void RunPass(const EffectSet& effects, const FrameCallback& callback);
};

} // namespace Orvane::PhotoCore::Painters
