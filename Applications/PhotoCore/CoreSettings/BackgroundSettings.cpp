#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

#include <cstdint>

namespace Orvane::PhotoCore {

BackgroundSettings::BackgroundSettings() = default;

BackgroundSettings::BackgroundSettings(const BackgroundSettings& other)
    : IRefCountable(),
      PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_bgFileName(other.m_bgFileName),
      m_bgColor(other.m_bgColor),
      m_sizeLimit(other.m_sizeLimit)
{
}

BackgroundSettings& BackgroundSettings::operator=(const BackgroundSettings& other)
{
    m_bgFileName = other.m_bgFileName;
    m_bgColor = other.m_bgColor;
    m_sizeLimit = other.m_sizeLimit;
    return *this;
}

BackgroundSettings::~BackgroundSettings() = default;

boost::intrusive_ptr<BackgroundSettings> BackgroundSettings::Clone() const
{
    return boost::intrusive_ptr<BackgroundSettings>(new BackgroundSettings(*this));
}

bool BackgroundSettings::operator==(const BackgroundSettings& other) const
{
    return m_bgFileName == other.m_bgFileName && m_bgColor == other.m_bgColor;
}

void BackgroundSettings::SetSizeLimit(unsigned int width, unsigned int height)
{
    m_sizeLimit.enabled = width != 0 && height != 0;
    m_sizeLimit.width = width;
    m_sizeLimit.height = height;
}

bool BackgroundSettings::IsEmpty() const
{
    return m_bgFileName.empty() && m_bgColor == Proc::Color::Transparent();
}

void BackgroundSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Frame::BACKGROUND_FILE_NAME, m_bgFileName);
    serializer->Set(SettingsKeys::Frame::BACKGROUND_COLOR, m_bgColor.rgba());
}

void BackgroundSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_bgFileName = serializer->Get(SettingsKeys::Frame::BACKGROUND_FILE_NAME, m_bgFileName);
    const uint64_t color = serializer->Get(SettingsKeys::Frame::BACKGROUND_COLOR, uint64_t{m_bgColor.rgba()});
    m_bgColor = Proc::Color::FromRGBA(static_cast<uint32_t>(color));
}

} // namespace Orvane::PhotoCore
