#pragma once

#include "App/Application/Lifetime/LifetimeObserver.h"
#include "ApplicationExport.h"

#include <functional>

namespace Orvane::App {

/// Runs one function when it hears the start.
class APPLICATION_EXPORT OnStartHandler : public LifetimeObserver
{
public:
    explicit OnStartHandler(std::function<void()> callback);
    ~OnStartHandler() override;

    void onStarted() override;

private:
    std::function<void()> m_callback;
};

} // namespace Orvane::App
