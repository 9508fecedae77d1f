#include "App/Application/Lifetime/LifetimeManager.h"

#include "App/AppContext/EventHandlerList.h"
#include "App/Application/Lifetime/Details/OnStartHandler.h"
#include "ZQtUtil/AlertBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPixmap>
#include <QProcess>
#include <QStringList>

#include <glog/logging.h>

#include <list>

namespace Orvane::App {

struct LifetimeManager::Impl
{
    Core::EventHandlerList<ILifetimeObserver, Core::SyncExecutePolicy> observers;
    std::list<std::unique_ptr<OnStartHandler>> startHandlers;
    bool started = false;
    bool quitting = false;
};

LifetimeManager::LifetimeManager() : m_impl(std::make_unique<Impl>())
{
}

LifetimeManager::~LifetimeManager() = default;

void LifetimeManager::RegisterEventHandler(ILifetimeObserver* observer)
{
    m_impl->observers.RegisterEventHandler(observer);
}

void LifetimeManager::UnregisterEventHandler(ILifetimeObserver* observer)
{
    m_impl->observers.UnregisterEventHandler(observer);
}

void LifetimeManager::start()
{
    if (m_impl->started)
        return;
    m_impl->started = true;
    m_impl->observers.NotifyAll([](ILifetimeObserver* observer) { observer->onStarted(); });
    // Start callbacks are one-shot, also those added by a callback just now.
    for (const auto& handler : m_impl->startHandlers)
        m_impl->observers.UnregisterEventHandler(handler.get());
    m_impl->startHandlers.clear();
}

bool LifetimeManager::isStarted() const
{
    return m_impl->started;
}

bool LifetimeManager::tryToRestart(WorkingMode mode, const QPixmap& icon, QString arguments)
{
    if (mode == AskUser) {
        Util::AlertBox box(
            Util::AlertBox::Information, QCoreApplication::translate("ApplicationRestarter", "Attention"),
            QCoreApplication::translate("ApplicationRestarter",
                                        "<b>This will restart the application.</b><br>Do you want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow(),
            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        if (!icon.isNull())
            box.setIconPixmap(icon);
        if (box.Exec() != QMessageBox::Ok)
            return false;
    }
    if (!tryToQuit())
        return false;
    // Program and argument list apart: a path with blanks or quotes is never
    // split, and the arguments are split once, by Qt's command-line rules.
    const QString program = QCoreApplication::applicationFilePath();
    const QStringList argumentList = QProcess::splitCommand(arguments);
    if (!QProcess::startDetached(program, argumentList)) {
        LOG(ERROR) << "Cannot restart the application: " << program.toStdString();
        return false;
    }
    return true;
}

bool LifetimeManager::tryToQuit()
{
    bool vetoed = false;
    const std::function<void()> cancel = [&vetoed] { vetoed = true; };
    m_impl->observers.NotifyAll([&cancel](ILifetimeObserver* observer) { observer->onQuitRequested(cancel); });
    if (vetoed)
        return false;
    m_impl->quitting = true;
    m_impl->observers.NotifyAll([](ILifetimeObserver* observer) { observer->onQuitting(); });
    quitImpl();
    return true;
}

bool LifetimeManager::isQuitting() const
{
    return m_impl->quitting;
}

void LifetimeManager::addOnStartCallback(const std::function<void()>& callback)
{
    if (!callback)
        return;
    m_impl->startHandlers.push_back(std::make_unique<OnStartHandler>(callback));
    RegisterEventHandler(m_impl->startHandlers.back().get());
}

void LifetimeManager::quitImpl()
{
    QCoreApplication::quit();
}

} // namespace Orvane::App
