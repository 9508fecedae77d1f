#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"

namespace Orvane::PhotoCore {

SettingsBrush::SettingsBrush() : m_index(IPhotoCoreBrush::INDEX_DEFAULT)
{
}

SettingsBrush::SettingsBrush(const SettingsBrush& other) = default;
SettingsBrush& SettingsBrush::operator=(const SettingsBrush& other) = default;
SettingsBrush::~SettingsBrush() = default;

bool SettingsBrush::operator==(const SettingsBrush& other) const
{
    return m_index == other.m_index && m_size == other.m_size && m_smooth == other.m_smooth;
}

bool SettingsBrush::operator!=(const SettingsBrush& other) const
{
    return !(*this == other);
}

const std::string& SettingsBrush::GetClassId() const
{
    return CLASS_ID;
}

void SettingsBrush::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(SettingsKeys::Brush::SMOOTH, m_smooth);
    serializer->Set(SettingsKeys::Brush::INDEX, m_index);
    serializer->Set(SettingsKeys::Brush::SIZE, m_size);
}

void SettingsBrush::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_smooth = serializer->Get(SettingsKeys::Brush::SMOOTH, m_smooth);
    m_index = serializer->Get(SettingsKeys::Brush::INDEX, m_index);
    m_size = serializer->Get(SettingsKeys::Brush::SIZE, m_size);
}

} // namespace Orvane::PhotoCore
