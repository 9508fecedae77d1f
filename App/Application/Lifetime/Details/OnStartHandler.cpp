#include "App/Application/Lifetime/Details/OnStartHandler.h"

namespace Orvane::App {

OnStartHandler::OnStartHandler(std::function<void()> callback) : m_callback(std::move(callback))
{
}

OnStartHandler::~OnStartHandler() = default;

void OnStartHandler::onStarted()
{
    m_callback();
}

} // namespace Orvane::App
