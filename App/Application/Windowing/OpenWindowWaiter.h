#pragma once

#include "ApplicationExport.h"

#include <QObject>

#include <memory>

namespace Orvane::App {

/// Waits on a worker thread until a top-level window of this process is
/// visible, then emits Finished (on the worker thread). It looks 40 times,
/// 300 ms apart, so Finished also comes when no window shows up.
/// @code
/// auto* waiter = new App::OpenWindowWaiter;
/// QObject::connect(waiter, &App::OpenWindowWaiter::Finished, this, &Loader::OnWindowShown); // queued
/// waiter->Start();
/// @endcode
/// Create it, Start it and destroy it on the GUI thread; the worker only
/// reads a flag that the GUI thread keeps, so it never waits for that thread.
/// Each waiter has its own waiting state: ending one leaves the others alone.
class APPLICATION_EXPORT OpenWindowWaiter : public QObject
{
    Q_OBJECT

public:
    OpenWindowWaiter();
    /// Another cadence: at most `passes` looks, `intervalMs` apart.
    OpenWindowWaiter(int passes, int intervalMs);
    /// Ends the wait (after the current pause) and waits for the worker.
    ~OpenWindowWaiter() override;

    /// Starts waiting; while a wait runs it only keeps it going.
    void Start();

signals:
    void Finished();

private:
    void WaitLoop();

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
