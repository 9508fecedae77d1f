#pragma once

#include "ApplicationExport.h"

#include <functional>

namespace Orvane::App {

/// Hears the moments of the application's life from the lifetime manager.
class APPLICATION_EXPORT ILifetimeObserver
{
public:
    virtual ~ILifetimeObserver();
    /// The application is up: published once, by the first start.
    virtual void onStarted() = 0;
    /// Someone asks to quit; calling `cancel` vetoes it.
    virtual void onQuitRequested(const std::function<void()>& cancel) = 0;
    /// Nobody vetoed: the application quits now.
    virtual void onQuitting() = 0;
};

} // namespace Orvane::App
