#include "App/Application/Startup/Details/SplashController.h"

#include "App/Application/Lifetime/ILifetimeManager.h"
#include "App/Application/Managers/ITopManager.h"
#include "App/Application/Startup/ISplash.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>

namespace Orvane::App {

ISplash::~ISplash() = default;

SplashController::SplashController(QObject* application, const std::shared_ptr<ILifetimeManager>& lifetimeManager,
                                   const std::shared_ptr<ISplash>& splash)
    : QObject(application), m_watched(application), m_splash(splash)
{
    if (m_watched != nullptr)
        m_watched->installEventFilter(this);
    // Guarded: a start that comes after the controller is gone finds nothing.
    QPointer<SplashController> self(this);
    if (lifetimeManager) {
        lifetimeManager->addOnStartCallback([self] {
            if (self && self->m_splash)
                self->m_splash->Hide();
        });
    }
}

SplashController::~SplashController() = default;

void SplashController::SetSplash(const std::shared_ptr<ISplash>& splash)
{
    m_splash = splash;
}

std::shared_ptr<ISplash> SplashController::GetSplash() const
{
    return m_splash;
}

bool SplashController::eventFilter(QObject* object, QEvent* event)
{
    if (m_splash && event->type() == QEvent::ApplicationStateChange) {
        auto* topManager = qobject_cast<ITopManager*>(m_watched);
        const std::shared_ptr<ILifetimeManager> lifetime =
            topManager ? topManager->GetContext<ILifetimeManager>() : std::shared_ptr<ILifetimeManager>();
        if (lifetime && !lifetime->isStarted() && QGuiApplication::applicationState() == Qt::ApplicationActive)
            m_splash->Hide();
    }
    return QObject::eventFilter(object, event);
}

} // namespace Orvane::App
