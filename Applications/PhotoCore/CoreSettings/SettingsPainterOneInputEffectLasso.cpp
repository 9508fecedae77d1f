#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectLasso.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectLasso::SettingsPainterOneInputEffectLasso()
{
    SetIsEraser(false);
}
SettingsPainterOneInputEffectLasso::SettingsPainterOneInputEffectLasso(
    const SettingsPainterOneInputEffectLasso& other) = default;
SettingsPainterOneInputEffectLasso&
SettingsPainterOneInputEffectLasso::operator=(const SettingsPainterOneInputEffectLasso& other) = default;
SettingsPainterOneInputEffectLasso::~SettingsPainterOneInputEffectLasso() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectLasso> SettingsPainterOneInputEffectLasso::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectLasso>(new SettingsPainterOneInputEffectLasso());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectLasso::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectLasso::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectLasso(*this));
}

const std::string& SettingsPainterOneInputEffectLasso::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectLasso::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectLasso::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
