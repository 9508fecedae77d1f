#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <cstdint>

namespace Orvane::Core {

/// Receives the progress of a long operation and tells it whether to stop.
/// Called from the operation's threads.
class PROCFRAMEWORK_EXPORT IProgressController : public virtual IRefCountable
{
public:
    enum NotifyEvent : int32_t
    {
        NOTIFY_START = 1,
        NOTIFY_FINISHED = 2,
        NOTIFY_CANCELLED = 3,
        NOTIFY_FAILED = 4,
    };

    virtual void Notify(NotifyEvent event) = 0;
    virtual void SetMaximum(int64_t maximum) = 0;
    virtual void SetProgress(int64_t progress) = 0;
    virtual void IncProgress(int64_t step) = 0;
    /// True when the operation should stop as soon as it can.
    virtual bool CheckForStop() = 0;

protected:
    ~IProgressController() override;
};

} // namespace Orvane::Core
