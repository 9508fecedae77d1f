#include "Applications/PhotoCore/CoreSettings/GeneralFrameSettings.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

GeneralFrameSettings::GeneralFrameSettings() = default;

GeneralFrameSettings::GeneralFrameSettings(const std::string& fileName) : m_fileName(fileName)
{
}

GeneralFrameSettings::GeneralFrameSettings(const GeneralFrameSettings& other)
    : IRefCountable(),
      PhotoUtil::ISerializableBase(other),
      PhotoUtil::ISerializable(other),
      m_fileName(other.m_fileName)
{
}

GeneralFrameSettings& GeneralFrameSettings::operator=(const GeneralFrameSettings& other)
{
    m_fileName = other.m_fileName;
    return *this;
}

GeneralFrameSettings::~GeneralFrameSettings() = default;

void GeneralFrameSettings::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Frame::FILE_NAME, m_fileName.utf8string());
}

void GeneralFrameSettings::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_fileName = ioPath(serializer->Get(SettingsKeys::Frame::FILE_NAME, m_fileName.utf8string()));
}

} // namespace Orvane::PhotoCore
