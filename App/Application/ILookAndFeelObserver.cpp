#include "App/Application/ILookAndFeelObserver.h"

namespace Orvane::App {

ILookAndFeelObserver::~ILookAndFeelObserver() = default;

} // namespace Orvane::App
