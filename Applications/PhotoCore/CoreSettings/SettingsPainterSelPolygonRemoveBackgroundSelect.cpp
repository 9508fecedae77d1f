#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygonRemoveBackgroundSelect.h"

namespace Orvane::PhotoCore {

SettingsPainterSelPolygonRemoveBackgroundSelect::SettingsPainterSelPolygonRemoveBackgroundSelect() = default;
SettingsPainterSelPolygonRemoveBackgroundSelect::SettingsPainterSelPolygonRemoveBackgroundSelect(
    const SettingsPainterSelPolygonRemoveBackgroundSelect& other) = default;
SettingsPainterSelPolygonRemoveBackgroundSelect& SettingsPainterSelPolygonRemoveBackgroundSelect::operator=(
    const SettingsPainterSelPolygonRemoveBackgroundSelect& other) = default;
SettingsPainterSelPolygonRemoveBackgroundSelect::~SettingsPainterSelPolygonRemoveBackgroundSelect() = default;

boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundSelect>
SettingsPainterSelPolygonRemoveBackgroundSelect::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundSelect>(
        new SettingsPainterSelPolygonRemoveBackgroundSelect());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygonRemoveBackgroundSelect::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygonRemoveBackgroundSelect::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelPolygonRemoveBackgroundSelect(*this));
}

const std::string& SettingsPainterSelPolygonRemoveBackgroundSelect::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
