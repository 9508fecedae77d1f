#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>

namespace Orvane {
class Exception;
}

namespace Orvane::Glimmora {

/// The text a user reads for a failure, in the current language. The error
/// codes the exception carries are looked up family by family (processing
/// framework, editor core, photo effects, neural inference), then its own
/// description is taken as it stands; with none of them the generic "Unknown
/// error" text comes back and `isUnknown` is set (callers then may offer a
/// newer version instead). Texts about a file keep their "%1" for the caller:
/// @code
/// bool unknown = false;
/// QString text = GetExceptionUserDescription(error, unknown).arg(QFileInfo(path).fileName());
/// @endcode
/// A missing neural model ("Model not installed: ...") is described by its
/// own description: no download service offers these models, so the
/// downloadable-resource text would send the user the wrong way.
GLIMMORAUTIL_EXPORT QString GetExceptionUserDescription(const Exception& exception, bool& isUnknown);
/// For memory exceptions and std::bad_alloc.
GLIMMORAUTIL_EXPORT QString GetNotEnoughMemoryUserDescription();
/// For an unexplained failure while a newer version of the same major version exists.
GLIMMORAUTIL_EXPORT QString GetUnknownErrorMinorUpdateUserDescription();

} // namespace Orvane::Glimmora
