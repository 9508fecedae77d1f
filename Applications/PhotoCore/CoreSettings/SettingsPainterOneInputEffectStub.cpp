#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectStub.h"

namespace Orvane::PhotoCore {

SettingsPainterOneInputEffectStub::SettingsPainterOneInputEffectStub() = default;
SettingsPainterOneInputEffectStub::SettingsPainterOneInputEffectStub(const SettingsPainterOneInputEffectStub& other) =
    default;
SettingsPainterOneInputEffectStub&
SettingsPainterOneInputEffectStub::operator=(const SettingsPainterOneInputEffectStub& other) = default;
SettingsPainterOneInputEffectStub::~SettingsPainterOneInputEffectStub() = default;

boost::intrusive_ptr<SettingsPainterOneInputEffectStub> SettingsPainterOneInputEffectStub::Create()
{
    return boost::intrusive_ptr<SettingsPainterOneInputEffectStub>(new SettingsPainterOneInputEffectStub());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectStub::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterOneInputEffectStub::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterOneInputEffectStub(*this));
}

const std::string& SettingsPainterOneInputEffectStub::GetClassId() const
{
    return CLASS_ID;
}

void SettingsPainterOneInputEffectStub::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackageWithBrush::Serialize(serializer);
    SettingsPainterSelSmooth::Serialize(serializer);
}

void SettingsPainterOneInputEffectStub::Deserialize(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackageWithBrush::Deserialize(serializer);
    SettingsPainterSelSmooth::Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
