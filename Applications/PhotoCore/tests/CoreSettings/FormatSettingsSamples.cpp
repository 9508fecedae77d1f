#include "Applications/PhotoCore/tests/CoreSettings/FormatSettingsSamples.h"

#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"

namespace Orvane::Testing {

boost::intrusive_ptr<PhotoUtil::IFormatSettings> JpegSettings(int quality)
{
    const auto settings = PhotoUtil::IFormatSettings::CreateFormatSettings(PhotoUtil::JpegFormatSettings::CLASS_ID);
    dynamic_cast<PhotoUtil::JpegFormatSettings&>(*settings).SetQuality(quality);
    return settings;
}

boost::intrusive_ptr<PhotoUtil::IFormatSettings> CompressionSetting(const std::string& algorithm)
{
    const auto settings = PhotoUtil::IFormatSettings::CreateFormatSettings(PhotoUtil::CompressionSettings::CLASS_ID);
    dynamic_cast<PhotoUtil::CompressionSettings&>(*settings).compressionAlgorithm = algorithm;
    return settings;
}

} // namespace Orvane::Testing
