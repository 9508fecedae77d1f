#include "CoreRegistry/CoreRegistry.h"

#include "MediaGateway/MediaRegistry.h"
#include "MediaKinds/DataVideoFF.h"
#include "ModuleLoader/ModuleLoader.h"
#include "Platform/Processing/src/CoreRegistry/CodecFactory.h"
#include "Platform/Processing/src/CoreRegistry/FilterFactory.h"
#include "Platform/Processing/src/ProcBridge/FrameworkEffectFactory.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IFilterFactory.h"
#include "ProcBridge/IStreamReaderFactory.h"

#include <glog/logging.h>

#include <thread>

namespace Orvane::Core {

CoreRegistry& CoreRegistry::Instance()
{
    // Never destroyed: factories and the effects they made may be released by
    // other static objects at exit.
    static CoreRegistry* registry = new CoreRegistry();
    return *registry;
}

CoreRegistry::CoreRegistry()
    : m_codecFactory(new Proc::CodecFactory()),
      m_effectFactory(new Proc::FrameworkEffectFactory()),
      m_dataVideoFactory(Proc::DataVideoFF::GetFactory()),
      m_filterFactory(new Proc::FilterFactory())
{
    m_streamReaderFactory = Proc::MediaRegistry::Instance().CreateStreamReaderFactory(m_effectFactory);
}

CoreRegistry::~CoreRegistry() = default;

void CoreRegistry::Initialize(const ModuleOptions& options, const std::function<void()>& onInitialized,
                              const boost::intrusive_ptr<Proc::ICoreTracker>& tracker)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state != State::Idle)
            return;
        m_state = State::Initializing;
        m_tracker = tracker;
    }
    const auto loader = options.find(MODULE_PLUGIN_LOADER);
    if (loader != options.end()) {
        const auto path = loader->second.find(OPT_PLUGINS_PATH);
        if (path != loader->second.end() && !path->second.empty())
            ModuleLoader::Instance().SetPluginsPath(ioPath(path->second.front()));
        const auto disabled = loader->second.find(OPT_DISABLED_PLUGINS);
        if (disabled != loader->second.end())
            ModuleLoader::Instance().SetDisabled(disabled->second);
    }
    for (const auto& module : options) {
        if (module.first != MODULE_PLUGIN_LOADER)
            VLOG(30) << "Core options of module " << module.first << " are not used by this framework";
    }
    std::thread([this, onInitialized] {
        try {
            Proc::MediaRegistry::Instance().EnsureDefaultPlugins();
        } catch (const std::exception& e) {
            LOG(ERROR) << "Media plug-ins could not be loaded: " << e.what();
        }
        if (onInitialized) {
            try {
                onInitialized();
            } catch (const std::exception& e) {
                LOG(ERROR) << "Core initialisation callback failed: " << e.what();
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = State::Initialized;
        m_stateChanged.notify_all();
    }).detach();
}

void CoreRegistry::WaitUntilInitialized()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stateChanged.wait(lock, [this] { return m_state != State::Initializing; });
}

bool CoreRegistry::IsInitialized() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == State::Initialized;
}

void CoreRegistry::Uninitialize()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_stateChanged.wait(lock, [this] { return m_state != State::Initializing; });
    m_state = State::Idle;
    m_tracker = nullptr;
}

const boost::intrusive_ptr<Proc::ICodecFactory>& CoreRegistry::GetCodecFactory() const
{
    return m_codecFactory;
}

const boost::intrusive_ptr<Proc::IEffectFactory>& CoreRegistry::GetEffectFactory() const
{
    return m_effectFactory;
}

const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& CoreRegistry::GetDataVideoFFFactory() const
{
    return m_dataVideoFactory;
}

const boost::intrusive_ptr<Proc::IFilterFactory>& CoreRegistry::GetFilterFactory() const
{
    return m_filterFactory;
}

const boost::intrusive_ptr<Proc::IStreamReaderFactory>& CoreRegistry::GetStreamReaderFactory() const
{
    return m_streamReaderFactory;
}

boost::intrusive_ptr<Proc::ICoreTracker> CoreRegistry::GetTracker() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tracker;
}

} // namespace Orvane::Core
