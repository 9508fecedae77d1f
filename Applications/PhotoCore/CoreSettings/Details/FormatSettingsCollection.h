#pragma once

#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::PhotoCore::FormatSettingsCollection {

typedef std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> List;

/// Writes the list as the collection IFormatSettings::FORMAT_SETTINGS, one
/// element per entry holding it under IFormatSettings::FORMAT_SETTING.
void Write(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const List& settings);

/// Reads the collection, when the node has one, into the list: each element
/// becomes a new object of its recorded class id and replaces the entry of
/// that class id or is appended. Elements without a settings child are
/// skipped. An unknown class id throws PhotoUtil::PhotoUtilException and keeps
/// what was read before it.
void Read(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, List& settings);

} // namespace Orvane::PhotoCore::FormatSettingsCollection
