#pragma once

#include "App/Application/Lifetime/ILifetimeObserver.h"
#include "ApplicationExport.h"

namespace Orvane::App {

/// A lifetime observer that ignores every moment: override the ones you need.
class APPLICATION_EXPORT LifetimeObserver : public virtual ILifetimeObserver
{
public:
    ~LifetimeObserver() override;
    void onStarted() override;
    void onQuitRequested(const std::function<void()>& cancel) override;
    void onQuitting() override;
};

} // namespace Orvane::App
