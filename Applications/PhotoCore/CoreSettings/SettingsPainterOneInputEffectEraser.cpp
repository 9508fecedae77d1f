#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectEraser.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectEraser::SettingsPainterOneInputEffectEraser()
{
    SetIsEraser(true);
}
SettingsPainterOneInputEffectEraser::SettingsPainterOneInputEffectEraser(
    const SettingsPainterOneInputEffectEraser& other) = default;
SettingsPainterOneInputEffectEraser&
SettingsPainterOneInputEffectEraser::operator=(const SettingsPainterOneInputEffectEraser& other) = default;
SettingsPainterOneInputEffectEraser::~SettingsPainterOneInputEffectEraser() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectEraser> SettingsPainterOneInputEffectEraser::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectEraser>(new SettingsPainterOneInputEffectEraser());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectEraser::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectEraser::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectEraser(*this));
}

const std::string& SettingsPainterOneInputEffectEraser::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectEraser::Serialize(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectEraser::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
