#include "ParamCore/SettingsFrameUploader.h"

namespace Orvane::Proc {

SettingsFrameUploader::SettingsFrameUploader() = default;
SettingsFrameUploader::SettingsFrameUploader(const SettingsFrameUploader&) = default;
SettingsFrameUploader& SettingsFrameUploader::operator=(const SettingsFrameUploader&) = default;
SettingsFrameUploader::~SettingsFrameUploader() = default;

bool SettingsFrameUploader::operator==(const SettingsFrameUploader&) const
{
    return true;
}

} // namespace Orvane::Proc
