#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectBrush::SettingsPainterOneInputEffectBrush()
{
    SetIsEraser(false);
}
SettingsPainterOneInputEffectBrush::SettingsPainterOneInputEffectBrush(
    const SettingsPainterOneInputEffectBrush& other) = default;
SettingsPainterOneInputEffectBrush&
SettingsPainterOneInputEffectBrush::operator=(const SettingsPainterOneInputEffectBrush& other) = default;
SettingsPainterOneInputEffectBrush::~SettingsPainterOneInputEffectBrush() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectBrush> SettingsPainterOneInputEffectBrush::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectBrush>(new SettingsPainterOneInputEffectBrush());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectBrush::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectBrush::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectBrush(*this));
}

const std::string& SettingsPainterOneInputEffectBrush::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectBrush::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectBrush::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
