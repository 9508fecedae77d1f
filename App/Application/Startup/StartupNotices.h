#pragma once

#include "ApplicationExport.h"

#include <QString>

namespace Orvane::App {

/// The notice that the graphics driver does not support CUDA acceleration,
/// with a download link to `linkTarget` styled by the application's
/// "linkStyle" property.
APPLICATION_EXPORT QString GetGPUUnsupportedDriverMessage(const QString& linkTarget);

/// The notice that CUDA acceleration is disabled in the NVIDIA Control Panel,
/// with an instructions link to `linkTarget`.
APPLICATION_EXPORT QString GetGPUNeedSetupDriverMessage(const QString& linkTarget);

} // namespace Orvane::App
