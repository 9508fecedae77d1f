#include "ParamCore/SettingsFrameDownloader.h"

namespace Orvane::Proc {

SettingsFrameDownloader::SettingsFrameDownloader(int32_t preferredColorSpace)
    : m_preferredColorSpace(preferredColorSpace)
{
}

SettingsFrameDownloader::SettingsFrameDownloader(const SettingsFrameDownloader&) = default;
SettingsFrameDownloader& SettingsFrameDownloader::operator=(const SettingsFrameDownloader&) = default;
SettingsFrameDownloader::~SettingsFrameDownloader() = default;

bool SettingsFrameDownloader::operator==(const SettingsFrameDownloader& other) const
{
    return m_preferredColorSpace == other.m_preferredColorSpace;
}

} // namespace Orvane::Proc
