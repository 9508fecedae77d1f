#pragma once

#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Proc {
class ICodecFactory;
class ICoreTracker;
class IEffectFactory;
class IFactoryDataVideo;
class IFilterFactory;
class IStreamReaderFactory;
} // namespace Orvane::Proc

namespace Orvane::Core {

/// The processing framework's core: the process-wide registry of its
/// factories. The factories exist from the first call of Instance;
/// Initialize applies the program's module options (the module loader's
/// plug-ins folder and disabled modules) and loads the media plug-ins on a
/// thread of its own, WaitUntilInitialized waits for that. Any thread may use
/// the getters.
/// @code
/// Core::CoreRegistry& core = Core::CoreRegistry::Instance();
/// core.Initialize({}, {}, tracker);
/// core.WaitUntilInitialized();
/// boost::intrusive_ptr<Proc::IEffectFactory> effects = core.GetEffectFactory();
/// @endcode
class PROCFRAMEWORK_EXPORT CoreRegistry
{
public:
    /// Module name -> option name -> values.
    typedef std::map<std::string, std::map<std::string, std::vector<std::string>>> ModuleOptions;

    /// The message domain of the framework's translatable texts.
    inline static const std::string MESSAGE_DOMAIN{"ProcFramework"};
    /// Module and option names understood by Initialize.
    inline static const std::string MODULE_PLUGIN_LOADER{"ModuleLoader"};
    inline static const std::string OPT_PLUGINS_PATH{"PluginsPath"};
    inline static const std::string OPT_DISABLED_PLUGINS{"DisabledPlugins"};

    static CoreRegistry& Instance();

    CoreRegistry(const CoreRegistry&) = delete;
    CoreRegistry& operator=(const CoreRegistry&) = delete;

    /// Starts the initialisation and returns. `onInitialized` (may be empty)
    /// runs on the initialising thread when it ends; `tracker` (may be empty)
    /// receives the framework's reports. A second call while initialised or
    /// initialising does nothing.
    void Initialize(const ModuleOptions& options, const std::function<void()>& onInitialized,
                    const boost::intrusive_ptr<Proc::ICoreTracker>& tracker);
    /// Blocks until a started initialisation has ended; returns at once when
    /// none was started.
    void WaitUntilInitialized();
    bool IsInitialized() const;
    /// Ends the initialised state (waits for an initialisation under way). The
    /// factories stay usable; loaded plug-ins stay loaded.
    void Uninitialize();

    const boost::intrusive_ptr<Proc::ICodecFactory>& GetCodecFactory() const;
    const boost::intrusive_ptr<Proc::IEffectFactory>& GetEffectFactory() const;
    const boost::intrusive_ptr<const Proc::IFactoryDataVideo>& GetDataVideoFFFactory() const;
    const boost::intrusive_ptr<Proc::IFilterFactory>& GetFilterFactory() const;
    const boost::intrusive_ptr<Proc::IStreamReaderFactory>& GetStreamReaderFactory() const;
    /// The tracker given to Initialize; empty before.
    boost::intrusive_ptr<Proc::ICoreTracker> GetTracker() const;

private:
    CoreRegistry();
    ~CoreRegistry();

    enum class State
    {
        Idle,
        Initializing,
        Initialized
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_stateChanged;
    State m_state = State::Idle;
    boost::intrusive_ptr<Proc::ICoreTracker> m_tracker;
    boost::intrusive_ptr<Proc::ICodecFactory> m_codecFactory;
    boost::intrusive_ptr<Proc::IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const Proc::IFactoryDataVideo> m_dataVideoFactory;
    boost::intrusive_ptr<Proc::IFilterFactory> m_filterFactory;
    boost::intrusive_ptr<Proc::IStreamReaderFactory> m_streamReaderFactory;
};

/// The name the framework's core manager is also known by.
typedef CoreRegistry CoreManager;

} // namespace Orvane::Core
