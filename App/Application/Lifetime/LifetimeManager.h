#pragma once

#include "App/Application/Lifetime/ILifetimeManager.h"
#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

/// The lifetime manager of the application.
/// @code
/// auto lifetime = std::make_shared<App::LifetimeManager>();
/// lifetime->addOnStartCallback([] { LOG(INFO) << "up"; });
/// lifetime->start();           // observers hear onStarted, then the callback runs
/// if (!lifetime->tryToQuit())  // every observer is asked; one may veto
///     return;
/// @endcode
/// Observers are not owned; they unregister themselves before they go.
class APPLICATION_EXPORT LifetimeManager : public virtual ILifetimeManager
{
public:
    LifetimeManager();
    ~LifetimeManager() override;

    LifetimeManager(const LifetimeManager&) = delete;
    LifetimeManager& operator=(const LifetimeManager&) = delete;

    void RegisterEventHandler(ILifetimeObserver* observer) override;
    void UnregisterEventHandler(ILifetimeObserver* observer) override;

    void start() override;
    bool isStarted() const override;
    /// Launches the running executable with the arguments (split by Qt's
    /// command-line rules) after a quit nobody vetoed; false when the user
    /// declined, an observer vetoed, or the launch failed.
    bool tryToRestart(WorkingMode mode, const QPixmap& icon, QString arguments) override;
    bool tryToQuit() override;
    bool isQuitting() const override;
    void addOnStartCallback(const std::function<void()>& callback) override;

protected:
    /// The actual quit: QCoreApplication::quit on the running instance.
    virtual void quitImpl();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
