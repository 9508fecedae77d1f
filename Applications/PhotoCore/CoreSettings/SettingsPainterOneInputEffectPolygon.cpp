#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectPolygon.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectPolygon::SettingsPainterOneInputEffectPolygon()
{
    SetIsEraser(false);
}
SettingsPainterOneInputEffectPolygon::SettingsPainterOneInputEffectPolygon(
    const SettingsPainterOneInputEffectPolygon& other) = default;
SettingsPainterOneInputEffectPolygon&
SettingsPainterOneInputEffectPolygon::operator=(const SettingsPainterOneInputEffectPolygon& other) = default;
SettingsPainterOneInputEffectPolygon::~SettingsPainterOneInputEffectPolygon() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectPolygon> SettingsPainterOneInputEffectPolygon::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectPolygon>(new SettingsPainterOneInputEffectPolygon());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectPolygon::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectPolygon::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectPolygon(*this));
}

const std::string& SettingsPainterOneInputEffectPolygon::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectPolygon::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectPolygon::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
