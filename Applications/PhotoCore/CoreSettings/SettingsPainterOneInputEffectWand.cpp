#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectWand.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectWand::SettingsPainterOneInputEffectWand()
{
    SetIsEraser(false);
}
SettingsPainterOneInputEffectWand::SettingsPainterOneInputEffectWand(const SettingsPainterOneInputEffectWand& other) =
    default;
SettingsPainterOneInputEffectWand&
SettingsPainterOneInputEffectWand::operator=(const SettingsPainterOneInputEffectWand& other) = default;
SettingsPainterOneInputEffectWand::~SettingsPainterOneInputEffectWand() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectWand> SettingsPainterOneInputEffectWand::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectWand>(new SettingsPainterOneInputEffectWand());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectWand::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectWand::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectWand(*this));
}

const std::string& SettingsPainterOneInputEffectWand::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectWand::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectWand::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
