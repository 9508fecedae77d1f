#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

namespace Orvane::PhotoCore {

SettingsPainterClone::SettingsPainterClone() = default;
SettingsPainterClone::SettingsPainterClone(const SettingsPainterClone& other) = default;
SettingsPainterClone& SettingsPainterClone::operator=(const SettingsPainterClone& other) = default;
SettingsPainterClone::~SettingsPainterClone() = default;

boost::intrusive_ptr<SettingsPainterClone> SettingsPainterClone::Create()
{
    return boost::intrusive_ptr<SettingsPainterClone>(new SettingsPainterClone());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterClone::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterClone::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterClone(*this));
}

const std::string& SettingsPainterClone::GetClassId() const
{
    return CLASS_ID;
}

int SettingsPainterClone::GetOffsetX() const
{
    return m_offsetX;
}

void SettingsPainterClone::SetOffsetX(int value)
{
    m_offsetX = value;
}

int SettingsPainterClone::GetOffsetY() const
{
    return m_offsetY;
}

void SettingsPainterClone::SetOffsetY(int value)
{
    m_offsetY = value;
}

void SettingsPainterClone::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterSelBrushNonIndexed::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::CLONE_OFFSET_X, m_offsetX);
    serializer->Set(SettingsKeys::Painter::CLONE_OFFSET_Y, m_offsetY);
}

void SettingsPainterClone::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterSelBrushNonIndexed::Deserialize(serializer);
    m_offsetX = serializer->Get(SettingsKeys::Painter::CLONE_OFFSET_X, m_offsetX);
    m_offsetY = serializer->Get(SettingsKeys::Painter::CLONE_OFFSET_Y, m_offsetY);
}

} // namespace Orvane::PhotoCore
