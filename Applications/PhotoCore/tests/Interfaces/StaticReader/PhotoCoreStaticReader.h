#pragma once

#include "PhotoCoreStaticReaderExport.h"

#include <string>
#include <vector>

namespace Orvane::Testing {

/// IStatisticsEventHandler::NAME_FILE_OPEN_ERROR,
/// SerializeNames::ToolsName::TRANSFORM_CROP and
/// Settings::SAVE_PROPERTY_EXTENTION as this library's static initialiser
/// copied them.
PHOTOCORESTATICREADER_EXPORT const std::vector<std::string>& ConstantsSeenWhileLoading();

} // namespace Orvane::Testing
