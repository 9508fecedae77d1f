#include "App/Application/LookAndFeel/ILookAndFeelManager.h"

namespace Orvane::App {

ILookAndFeelManager::~ILookAndFeelManager() = default;

} // namespace Orvane::App
