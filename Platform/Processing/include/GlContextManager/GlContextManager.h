#pragma once

#include "GlContextManager/OglCapability.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Orvane::Ogl {

class IOglTask;

/// Owner of the process's OpenGL context and of the one thread on which it
/// is current: tasks handed to Submit run there, one after another, in
/// submission order. This build has no OpenGL context: the capability is
/// OGL_CAPABILITY_NONE and the renderer string empty, and tasks still run on
/// the manager's thread with that capability.
///
/// GetInstance gives the process's manager; SetInstance puts another in its
/// place (tests that play a graphics card).
/// @code
/// if (Ogl::GlContextManager::GetInstance().GetOglVersion() >= Ogl::OGL_CAPABILITY_CORE)
///     useShaders();
/// @endcode
class PROCFRAMEWORK_EXPORT GlContextManager
{
public:
    static GlContextManager& GetInstance();
    /// Makes `manager` (kept alive by the caller) the instance; null restores
    /// the process's own.
    static void SetInstance(GlContextManager* manager);

    GlContextManager();
    GlContextManager(const GlContextManager&) = delete;
    GlContextManager& operator=(const GlContextManager&) = delete;
    /// Runs the tasks still queued, then ends the thread.
    virtual ~GlContextManager();

    virtual OglCapability GetOglVersion() const;
    /// The OpenGL renderer string (GL_RENDERER); empty without a context.
    virtual std::string GetRenderer() const;
    /// Queues the task for the manager's thread; returns at once.
    virtual void Submit(const boost::intrusive_ptr<IOglTask>& task);
    /// A new texture name of the context.
    virtual uint32_t GenerateTextureName();

private:
    class Worker;
    std::mutex m_workerMutex;
    std::unique_ptr<Worker> m_worker;
};

} // namespace Orvane::Ogl
