#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"

namespace Orvane::App {

ILookAndFeelObserver::~ILookAndFeelObserver() = default;

} // namespace Orvane::App
