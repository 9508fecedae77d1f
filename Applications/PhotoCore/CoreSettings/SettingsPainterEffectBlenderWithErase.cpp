#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderWithErase.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectBlenderWithErase::SettingsPainterEffectBlenderWithErase() = default;
SettingsPainterEffectBlenderWithErase::SettingsPainterEffectBlenderWithErase(
    const SettingsPainterEffectBlenderWithErase& other) = default;
SettingsPainterEffectBlenderWithErase&
SettingsPainterEffectBlenderWithErase::operator=(const SettingsPainterEffectBlenderWithErase& other) = default;
SettingsPainterEffectBlenderWithErase::~SettingsPainterEffectBlenderWithErase() = default;

boost::intrusive_ptr<SettingsPainterEffectBlenderWithErase> SettingsPainterEffectBlenderWithErase::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectBlenderWithErase>(new SettingsPainterEffectBlenderWithErase());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBlenderWithErase::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectBlenderWithErase::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectBlenderWithErase(*this));
}

const std::string& SettingsPainterEffectBlenderWithErase::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
