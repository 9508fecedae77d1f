#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "XylException/Exception.h"

#include <boost/assert/source_location.hpp>
#include <boost/throw_exception.hpp>

#include <optional>

namespace Orvane::PhotoCore::Helpers::Details {

/// A helper's own failure: the code, the message level when the user
/// interface is to show a warning rather than an error, the call stack and
/// the throw site.
[[noreturn]] inline void ThrowHelperError(PhotoCoreError code, std::optional<MessageLevelID> level,
                                          const boost::source_location& location)
{
    PhotoCoreException error(code);
    if (level)
        error << TagLevelID(*level);
    boost::throw_exception(error << TagCallStack(GetCallStack()), location);
}

} // namespace Orvane::PhotoCore::Helpers::Details
