#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithBrush.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectBlenderWithBrush::SettingsPainterEffectBlenderWithBrush() = default;
SettingsPainterEffectBlenderWithBrush::SettingsPainterEffectBlenderWithBrush(
    const SettingsPainterEffectBlenderWithBrush& other) = default;
SettingsPainterEffectBlenderWithBrush&
SettingsPainterEffectBlenderWithBrush::operator=(const SettingsPainterEffectBlenderWithBrush& other) = default;
SettingsPainterEffectBlenderWithBrush::~SettingsPainterEffectBlenderWithBrush() = default;

boost::intrusive_ptr<SettingsPainterEffectBlenderWithBrush> SettingsPainterEffectBlenderWithBrush::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectBlenderWithBrush>(new SettingsPainterEffectBlenderWithBrush());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBlenderWithBrush::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBlenderWithBrush::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectBlenderWithBrush(*this));
}

const std::string& SettingsPainterEffectBlenderWithBrush::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
