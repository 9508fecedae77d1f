#pragma once

#include "ProcFrameworkExport.h"

#include <string>
#include <vector>

namespace Orvane::Conf {

/// The camera-RAW formats, by their lower-case file extension without the dot,
/// in a fixed order. The media layer opens a file with the parser registered
/// under the format its extension names.
PROCFRAMEWORK_EXPORT const std::vector<std::string>& GetRawFormatList();

} // namespace Orvane::Conf
