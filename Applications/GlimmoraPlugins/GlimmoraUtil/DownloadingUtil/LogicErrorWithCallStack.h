#pragma once

#include "GlimmoraUtilExport.h"

#include <stdexcept>

namespace Orvane::Glimmora {

/// The error with the current call stack appended to its message, after a
/// line feed: a programming error reported from the field then shows where
/// it was detected.
/// @code
/// boost::throw_exception(MakeLogicErrorWithCallStack(std::logic_error("No tool")), BOOST_CURRENT_LOCATION);
/// @endcode
GLIMMORAUTIL_EXPORT std::logic_error MakeLogicErrorWithCallStack(const std::logic_error& error);

} // namespace Orvane::Glimmora
