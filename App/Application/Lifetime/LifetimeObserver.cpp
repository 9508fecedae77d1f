#include "App/Application/Lifetime/LifetimeObserver.h"
#include "App/Application/Lifetime/ILifetimeManager.h"

namespace Orvane::App {

ILifetimeObserver::~ILifetimeObserver() = default;
ILifetimeManager::~ILifetimeManager() = default;

LifetimeObserver::~LifetimeObserver() = default;

void LifetimeObserver::onStarted()
{
}

void LifetimeObserver::onQuitRequested(const std::function<void()>&)
{
}

void LifetimeObserver::onQuitting()
{
}

} // namespace Orvane::App
