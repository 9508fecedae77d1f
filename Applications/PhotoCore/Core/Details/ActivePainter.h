#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <memory>
#include <mutex>

namespace Orvane::Proc {
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Details {

/// The painter of the running stroke as the core shares it between the paint
/// entry and the frame requests of other threads. Painters are not
/// thread-safe, so every call into one goes through the call lock; the core
/// hands the holder out by shared pointer, so a frame request that took it
/// keeps the painter alive after the stroke ended.
/// @code
/// std::shared_ptr<ActivePainter> active = std::make_shared<ActivePainter>(CreatePainter(initializer));
/// {
///     const auto call = active->LockCalls();
///     active->Painter().PaintXY(x, y);
/// }
/// // On any other thread, never waiting for the stroke:
/// boost::intrusive_ptr<Proc::IDataVideo> shown = active->GetVideo(true);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT ActivePainter
{
public:
    explicit ActivePainter(std::unique_ptr<IPhotoCorePainter> painter);
    ~ActivePainter();
    ActivePainter(const ActivePainter&) = delete;
    ActivePainter& operator=(const ActivePainter&) = delete;

    /// Held around every call into the painter but GetVideo. Recursive: the
    /// events a step or a commit publishes reach handlers on the same thread
    /// that ask for frames, or start the next call.
    std::unique_lock<std::recursive_mutex> LockCalls();
    /// Only under LockCalls.
    IPhotoCorePainter& Painter() { return *m_painter; }

    /// From now on the history shows the image again: GetVideo answers null.
    void End() { m_ended = true; }

    /// The painter's frame when no other thread is inside the painter;
    /// otherwise the last frame it gave for `composed`, null before the first
    /// and after End.
    /// Never waits for a call of another thread: a neural package may hold the
    /// painter for minutes, and a commit may wait for the thread that asks.
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool composed);

private:
    std::unique_ptr<IPhotoCorePainter> m_painter;
    std::recursive_mutex m_callMutex;
    std::atomic<bool> m_ended{false};
    // Written by whichever thread got the painter's answer, read by the
    // threads that found the painter busy.
    std::mutex m_shownMutex;
    boost::intrusive_ptr<Proc::IDataVideo> m_shown[2];
};

} // namespace Orvane::PhotoCore::Details
