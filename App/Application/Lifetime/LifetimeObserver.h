#pragma once

#include "ApplicationExport.h"
#include "App/Application/Lifetime/ILifetimeObserver.h"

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
