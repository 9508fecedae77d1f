#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundErase.h"

namespace Orvane::PhotoCore {

SettingsPainterSelSmoothRemoveBackgroundErase::SettingsPainterSelSmoothRemoveBackgroundErase() = default;
SettingsPainterSelSmoothRemoveBackgroundErase::SettingsPainterSelSmoothRemoveBackgroundErase(
    const SettingsPainterSelSmoothRemoveBackgroundErase& other) = default;
SettingsPainterSelSmoothRemoveBackgroundErase& SettingsPainterSelSmoothRemoveBackgroundErase::operator=(
    const SettingsPainterSelSmoothRemoveBackgroundErase& other) = default;
SettingsPainterSelSmoothRemoveBackgroundErase::~SettingsPainterSelSmoothRemoveBackgroundErase() = default;

boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundErase>
SettingsPainterSelSmoothRemoveBackgroundErase::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundErase>(
        new SettingsPainterSelSmoothRemoveBackgroundErase());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelSmoothRemoveBackgroundErase::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelSmoothRemoveBackgroundErase::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelSmoothRemoveBackgroundErase(*this));
}

const std::string& SettingsPainterSelSmoothRemoveBackgroundErase::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
