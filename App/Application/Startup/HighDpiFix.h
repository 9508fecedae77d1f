#pragma once

#include "ApplicationExport.h"

namespace Orvane::App {

/// Chooses how the process scales on high-DPI screens. Call on the main
/// thread before the application object exists. ORVANE_DPI_POLICY="NOSCALE"
/// (exactly) leaves everything alone; otherwise Qt scales the interface
/// (Qt::AA_EnableHighDpiScaling).
APPLICATION_EXPORT void HighDpiFix();

/// Asks Qt for the desktop OpenGL driver; same moment as HighDpiFix.
APPLICATION_EXPORT void UseDesktopOpenGL();

} // namespace Orvane::App
