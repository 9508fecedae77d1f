#include "App/Application/ILookAndFeelManager.h"

namespace Orvane::App {

ILookAndFeelManager::~ILookAndFeelManager() = default;

} // namespace Orvane::App
