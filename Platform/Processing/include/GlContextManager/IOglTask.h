#pragma once

#include "GlContextManager/OglCapability.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <condition_variable>
#include <exception>
#include <mutex>

namespace Orvane::Ogl {

class ShaderStorage;
class TaskTimer;

/// A piece of work for the OpenGL context: the context manager runs it once
/// on its thread, with its context current; the thread that handed it over
/// waits with WaitForComplete. What Run throws reaches the waiting thread.
/// @code
/// boost::intrusive_ptr<IOglTask> task(new UploadTask(...));
/// frame->AttachTask(task);
/// frame->Execute();
/// task->WaitForComplete(); // rethrows a failure of Run
/// @endcode
class PROCFRAMEWORK_EXPORT IOglTask : public virtual IRefCountable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// `required`: the capability the task needs; `timer`: where its run time
    /// is recorded (may be null).
    IOglTask(OglCapability required, TaskTimer* timer);
    IOglTask(const IOglTask&) = delete;
    IOglTask& operator=(const IOglTask&) = delete;

    /// The work, on the context manager's thread.
    virtual void Run(OglCapability capability, const ShaderStorage& shaders) = 0;

    OglCapability GetRequiredCapability() const { return m_required; }
    TaskTimer* GetTimer() const { return m_timer; }

    /// Blocks until the task has run; then rethrows what Run threw.
    void WaitForComplete();
    /// Runs the task and records its outcome; the context manager's entry.
    void Complete(OglCapability capability, const ShaderStorage& shaders) noexcept;
    /// Records a task that will not run, with the reason.
    void Fail(std::exception_ptr reason) noexcept;

protected:
    ~IOglTask() override;

private:
    RefCountImpl m_refCount;
    const OglCapability m_required;
    TaskTimer* const m_timer;
    std::mutex m_mutex;
    std::condition_variable m_completed;
    bool m_done = false;
    std::exception_ptr m_failure;
};

} // namespace Orvane::Ogl
