#pragma once

#include "ApplicationExport.h"

#include <QObject>

#include <memory>

namespace Orvane::App {

class ILifetimeManager;
class ISplash;

/// Hides the splash at the start, or earlier when the application becomes
/// active before it. A child of the application object, which owns it until
/// the start.
class APPLICATION_EXPORT SplashController : public QObject
{
    Q_OBJECT

public:
    /// `application` is the parent and the watched object. The start callback
    /// keeps a plain pointer to this controller: the lifetime manager must not
    /// start after the controller is gone.
    SplashController(QObject* application, const std::shared_ptr<ILifetimeManager>& lifetimeManager,
                     const std::shared_ptr<ISplash>& splash);
    ~SplashController() override;

    void SetSplash(const std::shared_ptr<ISplash>& splash);
    std::shared_ptr<ISplash> GetSplash() const;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QObject* m_watched;
    std::shared_ptr<ISplash> m_splash;
};

} // namespace Orvane::App
