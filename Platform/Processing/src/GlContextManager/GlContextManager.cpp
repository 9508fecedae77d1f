#include "GlContextManager/GlContextManager.h"

#include "GlContextManager/IOglTask.h"
#include "GlContextManager/ShaderStorage.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Orvane::Ogl {

/// The context's thread: runs queued tasks one after another.
class GlContextManager::Worker
{
public:
    Worker() : m_thread([this] { Loop(); }) {}

    ~Worker()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Submit(const boost::intrusive_ptr<IOglTask>& task, OglCapability capability)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_queue.emplace_back(task, capability);
        }
        m_wake.notify_all();
    }

private:
    void Loop()
    {
        const ShaderStorage shaders;
        for (;;) {
            Queued next;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_queue.empty())
                    return;
                next = std::move(m_queue.front());
                m_queue.pop_front();
            }
            next.first->Complete(next.second, shaders);
        }
    }

    /// A task and the capability of the context when it was handed over.
    typedef std::pair<boost::intrusive_ptr<IOglTask>, OglCapability> Queued;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Queued> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

namespace {

std::atomic<GlContextManager*> g_replacement{nullptr};
std::atomic<uint32_t> g_textureNames{0};

} // namespace

GlContextManager& GlContextManager::GetInstance()
{
    if (GlContextManager* replacement = g_replacement.load())
        return *replacement;
    static GlContextManager instance;
    return instance;
}

void GlContextManager::SetInstance(GlContextManager* manager)
{
    g_replacement.store(manager);
}

GlContextManager::GlContextManager() = default;

GlContextManager::~GlContextManager() = default;

OglCapability GlContextManager::GetOglVersion() const
{
    return OGL_CAPABILITY_NONE;
}

std::string GlContextManager::GetRenderer() const
{
    return std::string();
}

void GlContextManager::Submit(const boost::intrusive_ptr<IOglTask>& task)
{
    if (!task)
        return;
    // The thread starts with the first task: a process that never uses the
    // context never runs it.
    std::lock_guard<std::mutex> guard(m_workerMutex);
    if (!m_worker)
        m_worker = std::make_unique<Worker>();
    m_worker->Submit(task, GetOglVersion());
}

uint32_t GlContextManager::GenerateTextureName()
{
    return ++g_textureNames;
}

} // namespace Orvane::Ogl
