#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "GlimmoraPhotoCoreExport.h"

#include <memory>

namespace Orvane::PhotoCore::Painters {

/// The painter of one stroke, chosen by the class id of the painter settings
/// the initializer points to. The core knows no painter class; this is the
/// one place that ties painter settings to painters.
/// @code
/// std::unique_ptr<IPhotoCorePainter> painter = Painters::CreatePainter(initializer);
/// painter->Start(x, y);
/// @endcode
/// Throws PhotoCoreException with code GENERAL_ERROR for settings without a
/// painter (or no settings at all); a painter's own construction failures pass
/// through unchanged. Safe to call from several threads at once.
GLIMMORAPHOTOCORE_EXPORT std::unique_ptr<IPhotoCorePainter>
CreatePainter(const IPhotoCorePainter::Initializer& initializer);

} // namespace Orvane::PhotoCore::Painters
