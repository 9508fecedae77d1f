#include "GlContextManager/IOglTask.h"

namespace Orvane::Ogl {

IOglTask::IOglTask(OglCapability required, TaskTimer* timer) : m_required(required), m_timer(timer)
{
}

IOglTask::~IOglTask() = default;

void IOglTask::WaitForComplete()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_completed.wait(lock, [this] { return m_done; });
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void IOglTask::Complete(OglCapability capability, const ShaderStorage& shaders) noexcept
{
    std::exception_ptr failure;
    try {
        Run(capability, shaders);
    } catch (...) {
        failure = std::current_exception();
    }
    Fail(failure);
}

void IOglTask::Fail(std::exception_ptr reason) noexcept
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_done = true;
        m_failure = reason;
    }
    m_completed.notify_all();
}

} // namespace Orvane::Ogl
