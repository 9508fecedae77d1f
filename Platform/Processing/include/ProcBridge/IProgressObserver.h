#pragma once

#include "ProcFrameworkExport.h"

namespace Orvane::Core {

/// Follows the stop requests of a long operation, registered with the progress
/// controller that watches it. Called on the thread that made the request.
class PROCFRAMEWORK_EXPORT IProgressObserver
{
public:
    virtual ~IProgressObserver();
    virtual void StopRequested(bool stop) = 0;
};

} // namespace Orvane::Core
