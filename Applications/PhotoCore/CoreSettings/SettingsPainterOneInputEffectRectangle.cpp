#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectRectangle::SettingsPainterOneInputEffectRectangle()
{
    SetIsEraser(false);
}
SettingsPainterOneInputEffectRectangle::SettingsPainterOneInputEffectRectangle(
    const SettingsPainterOneInputEffectRectangle& other) = default;
SettingsPainterOneInputEffectRectangle&
SettingsPainterOneInputEffectRectangle::operator=(const SettingsPainterOneInputEffectRectangle& other) = default;
SettingsPainterOneInputEffectRectangle::~SettingsPainterOneInputEffectRectangle() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectRectangle> SettingsPainterOneInputEffectRectangle::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectRectangle>(new SettingsPainterOneInputEffectRectangle());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectRectangle::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectRectangle::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectRectangle(*this));
}

const std::string& SettingsPainterOneInputEffectRectangle::GetClassId() const
{
    return CLASS_ID;
}

int SettingsPainterOneInputEffectRectangle::GetRadius() const
{
    return m_radius;
}

void SettingsPainterOneInputEffectRectangle::SetRadius(int radius)
{
    m_radius = radius;
}

void SettingsPainterOneInputEffectRectangle::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
    serializer->Set(RADIUS, m_radius);
}

void SettingsPainterOneInputEffectRectangle::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
    m_radius = serializer->Get(RADIUS, m_radius);
}

} // namespace Orvane::PhotoCore
