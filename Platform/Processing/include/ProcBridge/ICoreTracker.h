#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Receives reports of the framework's notable events (failures among them),
/// for usage statistics. Called from any thread.
class PROCFRAMEWORK_EXPORT ICoreTracker : public virtual IRefCountable
{
public:
    /// Event kinds.
    enum EventKind : int32_t
    {
        CORE_EXCEPTION_FILE_OPEN = 1, ///< a file could not be opened
        CORE_EXCEPTION_DECODE = 2, ///< a stream could not be decoded
        CORE_EXCEPTION_EFFECT = 3, ///< an effect failed
    };

    virtual void Report(EventKind kind, const std::string& message, const std::string& detail) = 0;

protected:
    ~ICoreTracker() override;
};

} // namespace Orvane::Proc
