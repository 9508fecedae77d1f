#pragma once

#include "XylFoundationExport.h"

#include <cstddef>
#include <string>

namespace Orvane::Core {

/// What a crash handler knows about a crash: the signal, its code, the faulting
/// address and the frames captured in the handler.
struct CrashRecord
{
    int signal = 0;
    int code = 0;
    const void* faultAddress = nullptr;
    void* const* frames = nullptr;
    size_t frameCount = 0;
};

/// Text of a crashed thread's stack for the crash report.
class XYLFOUNDATION_EXPORT StackTrace
{
public:
    explicit StackTrace(const CrashRecord& record);

    std::string ToString() const;

    /// Whether logging has been set up, so that a report can go to the log.
    static bool IsLogsInitialized();

private:
    CrashRecord m_record;
};

/// Further debug information of the running process (loaded modules).
class XYLFOUNDATION_EXPORT StackDebugInfo
{
public:
    static std::string GetStack();
};

} // namespace Orvane::Core
