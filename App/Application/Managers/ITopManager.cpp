#include "App/Application/Managers/ITopManager.h"

namespace Orvane::App {

ITopManager::ITopManager() = default;
ITopManager::~ITopManager() = default;

} // namespace Orvane::App
