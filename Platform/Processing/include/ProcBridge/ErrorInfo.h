#pragma once

#include "MediaKinds/MediaType.h"

#include <boost/exception/error_info.hpp>

#include <cstdint>
#include <string>

namespace Orvane {

/// The file a failure concerns, UTF-8.
typedef boost::error_info<struct TagFilename_, std::string> TagFilename;
/// An error code of the system or of an outside library.
typedef boost::error_info<struct TagSystemErrorCode_, int> TagSystemErrorCode;

namespace Proc {

/// Codes of media failures that a user can act on.
enum TranscodingErrors : int32_t
{
    TRANSCODING_ERROR_NONE = 0,
    /// Effect parameters that do not fit the frame (a kernel larger than it).
    TRANSCODING_ERROR_BAD_PARAMETERS = 17,
    /// A file of a format that no parser understands.
    TRANSCODING_ERROR_UNSUPPORTED_FILE = 37,
};

typedef boost::error_info<struct TagTranscodingErrorCode_, TranscodingErrors> TagTranscodingErrorCode;
typedef boost::error_info<struct TagMediaType_, MediaType> TagMediaType;
typedef boost::error_info<struct TagCodecID_, std::string> TagCodecID;
/// The implementation name of a codec (the name keeps the framework's spelling).
typedef boost::error_info<struct TagCodecImlp_, std::string> TagCodecImlp;

} // namespace Proc

} // namespace Orvane
