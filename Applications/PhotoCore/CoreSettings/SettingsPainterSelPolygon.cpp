#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"

namespace Orvane::PhotoCore {

SettingsPainterSelPolygon::SettingsPainterSelPolygon() = default;
SettingsPainterSelPolygon::SettingsPainterSelPolygon(const SettingsPainterSelPolygon& other) = default;
SettingsPainterSelPolygon& SettingsPainterSelPolygon::operator=(const SettingsPainterSelPolygon& other) = default;
SettingsPainterSelPolygon::~SettingsPainterSelPolygon() = default;

boost::intrusive_ptr<SettingsPainterSelPolygon> SettingsPainterSelPolygon::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelPolygon>(new SettingsPainterSelPolygon());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygon::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPolygon::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelPolygon(*this));
}

const std::string& SettingsPainterSelPolygon::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
