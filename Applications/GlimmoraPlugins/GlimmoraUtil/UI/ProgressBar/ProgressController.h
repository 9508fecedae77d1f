#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "GlimmoraUtilExport.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IProgressObserver.h"
#include "XylPointer/IRefCountable.h"
#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace Orvane::Glimmora {

class IProgressBar;

/// The channel between a long operation and the window that shows it. The
/// operation reports from its own threads; every call that reaches the window
/// is handed to the GUI thread, and only when the whole percentage changes,
/// so a worker may report at any rate. The user's cancel comes back as the
/// stop flag and as a notice to the observers (the editor core registers
/// itself through the publisher base).
/// @code
/// // in the progress window's constructor, on the GUI thread:
/// m_controller = new ProgressController(this);
/// // in its destructor: the core may hold the controller longer
/// m_controller->ResetProgressBar(nullptr);
/// // on the worker:
/// controller->SetMaximum(rows); controller->Notify(NOTIFY_START);
/// for (...) { controller->IncProgress(1); if (controller->CheckForStop()) break; }
/// controller->Notify(NOTIFY_FINISHED);
/// @endcode
/// One operation reports at a time; made on the GUI thread.
class GLIMMORAUTIL_EXPORT ProgressController final
    : public virtual Core::IProgressController,
      public Core::EventHandlerList<Core::IProgressObserver, Core::SyncExecutePolicy>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Bits collected until the window may open: it opens once both the start
    /// and the maximum have arrived, in either order.
    enum ShowFlagValue : int32_t
    {
        ShowFlagStarted = 1,
        ShowFlagMaximum = 2,
    };

    explicit ProgressController(IProgressBar* bar);

    void Notify(NotifyEvent event) override;
    void SetMaximum(int64_t maximum) override;
    void SetProgress(int64_t progress) override;
    void IncProgress(int64_t step) override;
    bool CheckForStop() override;

    /// GUI thread. A window calls it with null from its destructor; calls
    /// then still work, but nothing reaches a widget.
    void ResetProgressBar(IProgressBar* bar);
    /// GUI thread: the user's cancel.
    void SetStop(bool stop);

private:
    ~ProgressController() override;

    void CheckForExec(ShowFlagValue flag);
    void UpdateProgressValue();
    void NotifyObservers(bool stop);

    /// What the forwarded functors read on the GUI thread. They hold it
    /// rather than the controller, whose last reference may go on a worker
    /// while a functor is still queued.
    struct BarLink
    {
        IProgressBar* bar = nullptr;
        std::atomic<int32_t> lastPercent{0};
    };
    struct ForwarderDeleter
    {
        void operator()(Util::FunctorExecutionForwarder* forwarder) const;
    };

    void Forward(std::function<void(IProgressBar&, const BarLink&)> call);

    RefCountImpl m_refCount;
    std::unique_ptr<Util::FunctorExecutionForwarder, ForwarderDeleter> m_forwarder;
    std::shared_ptr<BarLink> m_link;
    std::atomic<bool> m_stop{false};
    int64_t m_maximum = 100;
    int64_t m_progress = 0;
    int32_t m_lastPercent = 0;
    int32_t m_showFlags = 0;
};

} // namespace Orvane::Glimmora
