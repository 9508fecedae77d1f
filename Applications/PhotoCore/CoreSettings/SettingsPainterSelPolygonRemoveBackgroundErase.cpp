#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundErase.h"

namespace Orvane::PhotoCore {

SettingsPainterSelPolygonRemoveBackgroundErase::SettingsPainterSelPolygonRemoveBackgroundErase() = default;
SettingsPainterSelPolygonRemoveBackgroundErase::SettingsPainterSelPolygonRemoveBackgroundErase(
    const SettingsPainterSelPolygonRemoveBackgroundErase& other) = default;
SettingsPainterSelPolygonRemoveBackgroundErase& SettingsPainterSelPolygonRemoveBackgroundErase::operator=(
    const SettingsPainterSelPolygonRemoveBackgroundErase& other) = default;
SettingsPainterSelPolygonRemoveBackgroundErase::~SettingsPainterSelPolygonRemoveBackgroundErase() = default;

boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundErase>
SettingsPainterSelPolygonRemoveBackgroundErase::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundErase>(
        new SettingsPainterSelPolygonRemoveBackgroundErase());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygonRemoveBackgroundErase::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygonRemoveBackgroundErase::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelPolygonRemoveBackgroundErase(*this));
}

const std::string& SettingsPainterSelPolygonRemoveBackgroundErase::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
