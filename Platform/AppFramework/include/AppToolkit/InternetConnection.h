#pragma once

#include "AppFrameworkExport.h"

#include <functional>

namespace Orvane::App {

/// Whether the machine looks connected: by default, a network interface
/// other than the loopback is up and has an address.
APPFRAMEWORK_EXPORT bool IsInternetConnectionAvailable();

/// Replaces the check (tests, an installation with a proxy); an empty
/// function brings the default back. GUI thread.
APPFRAMEWORK_EXPORT void SetInternetConnectionCheck(std::function<bool()> check);

} // namespace Orvane::App
