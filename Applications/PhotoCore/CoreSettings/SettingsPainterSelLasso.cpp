#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelLasso.h"

namespace Orvane::PhotoCore {

SettingsPainterSelLasso::SettingsPainterSelLasso() = default;
SettingsPainterSelLasso::SettingsPainterSelLasso(const SettingsPainterSelLasso& other) = default;
SettingsPainterSelLasso& SettingsPainterSelLasso::operator=(const SettingsPainterSelLasso& other) = default;
SettingsPainterSelLasso::~SettingsPainterSelLasso() = default;

boost::intrusive_ptr<SettingsPainterSelLasso> SettingsPainterSelLasso::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelLasso>(new SettingsPainterSelLasso());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelLasso::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelLasso::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelLasso(*this));
}

const std::string& SettingsPainterSelLasso::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
