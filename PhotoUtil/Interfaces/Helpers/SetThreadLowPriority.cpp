#include "PhotoUtil/Interfaces/Helpers/SetThreadLowPriority.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#include <sched.h>
#endif

namespace Orvane::PhotoUtil {

bool SetThreadLowPriority(std::thread& thread)
{
    if (!thread.joinable())
        return false;
#ifdef _WIN32
    return SetThreadPriority(thread.native_handle(), THREAD_PRIORITY_IDLE) != FALSE;
#else
    sched_param parameters{};
    parameters.sched_priority = 0;
    return pthread_setschedparam(thread.native_handle(), SCHED_IDLE, &parameters) == 0;
#endif
}

} // namespace Orvane::PhotoUtil
