#pragma once

#include "GlimmoraPhotoUtilIntExport.h"

#include <thread>

namespace Orvane::PhotoUtil {

/// Lets the running thread behind a std::thread run only when nothing else
/// wants the processor (SCHED_IDLE; THREAD_PRIORITY_IDLE on Windows). Returns
/// whether the system accepted it; false for a std::thread that holds no
/// thread. Logs nothing: callers log under the worker's name.
GLIMMORAPHOTOUTILINT_EXPORT bool SetThreadLowPriority(std::thread& thread);

} // namespace Orvane::PhotoUtil
