#pragma once

#include "ProcFrameworkExport.h"

#include <string>
#include <vector>

namespace Orvane::Conf {

/// The extensions (lower case, without the dot) of the files the framework
/// opens for a group of formats: for IFormatFile::GROUP_ALL_IMAGES every
/// still-image format of its image reader and every camera-RAW extension;
/// empty for any other group.
PROCFRAMEWORK_EXPORT std::vector<std::string> GetSupportedFormatExtensions(const std::string& group);

/// A short text (Latin-1) that file dialogs show beside a group's name; this
/// framework has none for its groups, so the text is empty.
PROCFRAMEWORK_EXPORT std::string GetFormatExtentionTip(const std::string& group);

} // namespace Orvane::Conf
