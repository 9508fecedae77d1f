#pragma once

#include "App/AppContext/EventPublisher.h"
#include "App/Application/Lifetime/ILifetimeObserver.h"
#include "ApplicationExport.h"

#include <QString>

#include <functional>

class QPixmap;

namespace Orvane::App {

/// How tryToRestart proceeds.
enum WorkingMode
{
    /// Ask the user first.
    AskUser = 0,
    /// The caller asked already: restart at once.
    DoNotAsk = 1,
};

/// The one authority over the start, the (vetoable) quit and the restart of
/// the application; observers hear each moment. Used on the GUI thread.
class APPLICATION_EXPORT ILifetimeManager : public virtual Core::EventPublisher<ILifetimeObserver>
{
public:
    ~ILifetimeManager() override;

    /// Publishes the start; only the first call does anything.
    virtual void start() = 0;
    virtual bool isStarted() const = 0;
    /// Optionally asks the user, quits, and launches a new instance of the
    /// executable with `arguments`; true when the new instance was launched.
    virtual bool tryToRestart(WorkingMode mode, const QPixmap& icon, QString arguments) = 0;
    /// Asks every observer; quits unless one vetoed. True when it quit.
    virtual bool tryToQuit() = 0;
    virtual bool isQuitting() const = 0;
    /// A callback run once, at the first start (never when added later).
    virtual void addOnStartCallback(const std::function<void()>& callback) = 0;
};

} // namespace Orvane::App
