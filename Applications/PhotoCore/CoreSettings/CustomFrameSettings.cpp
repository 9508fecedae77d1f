#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

#include <cstdint>

namespace Orvane::PhotoCore {

CustomFrameSettings::CustomFrameSettings() = default;

CustomFrameSettings::CustomFrameSettings(PixFmt pixFmt, const Conf::FrameInfo& frameInfo, const Proc::Color& color,
                                         const std::string& settingsName, const std::string& fileName)
    : m_pixFmt(pixFmt), m_frameInfo(frameInfo), m_color(color), m_settingsName(settingsName), m_fileName(fileName)
{
}

CustomFrameSettings::CustomFrameSettings(const CustomFrameSettings& other)
    : IRefCountable(),
      PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_pixFmt(other.m_pixFmt),
      m_frameInfo(other.m_frameInfo),
      m_color(other.m_color),
      m_settingsName(other.m_settingsName),
      m_fileName(other.m_fileName)
{
}

CustomFrameSettings& CustomFrameSettings::operator=(const CustomFrameSettings& other)
{
    m_pixFmt = other.m_pixFmt;
    m_frameInfo = other.m_frameInfo;
    m_color = other.m_color;
    m_settingsName = other.m_settingsName;
    m_fileName = other.m_fileName;
    return *this;
}

CustomFrameSettings::~CustomFrameSettings() = default;

boost::intrusive_ptr<CustomFrameSettings> CustomFrameSettings::Clone() const
{
    return boost::intrusive_ptr<CustomFrameSettings>(new CustomFrameSettings(*this));
}

void CustomFrameSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    using Keys = SettingsKeys::Frame;
    serializer->Set(Keys::CUSTOM_PIX_FMT, static_cast<int>(m_pixFmt));
    serializer->Set(Keys::CUSTOM_COLOR, m_color.rgba());
    serializer->Set(Keys::CUSTOM_WIDTH, static_cast<unsigned int>(m_frameInfo.width));
    serializer->Set(Keys::CUSTOM_HEIGHT, static_cast<unsigned int>(m_frameInfo.height));
    serializer->Set(Keys::CUSTOM_SETTINGS_NAME, m_settingsName);
    serializer->Set(Keys::CUSTOM_FILE_NAME, m_fileName.utf8string());
}

void CustomFrameSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    using Keys = SettingsKeys::Frame;
    m_pixFmt = static_cast<PixFmt>(serializer->Get(Keys::CUSTOM_PIX_FMT, static_cast<int>(m_pixFmt)));
    const uint64_t color = serializer->Get(Keys::CUSTOM_COLOR, uint64_t{m_color.rgba()});
    m_color = Proc::Color::FromRGBA(static_cast<uint32_t>(color));
    const unsigned int height = serializer->Get(Keys::CUSTOM_HEIGHT, static_cast<unsigned int>(m_frameInfo.height));
    const unsigned int width = serializer->Get(Keys::CUSTOM_WIDTH, static_cast<unsigned int>(m_frameInfo.width));
    m_frameInfo = Conf::FrameInfo(width, height, 1, 1);
    m_settingsName = serializer->Get(Keys::CUSTOM_SETTINGS_NAME, m_settingsName);
    m_fileName = ioPath(serializer->Get(Keys::CUSTOM_FILE_NAME, m_fileName.utf8string()));
}

} // namespace Orvane::PhotoCore
