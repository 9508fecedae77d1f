#pragma once

#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Testing {

/// New JPEG save settings of that quality.
boost::intrusive_ptr<PhotoUtil::IFormatSettings> JpegSettings(int quality);
/// A new compression setting of that algorithm.
boost::intrusive_ptr<PhotoUtil::IFormatSettings> CompressionSetting(const std::string& algorithm);

} // namespace Orvane::Testing
