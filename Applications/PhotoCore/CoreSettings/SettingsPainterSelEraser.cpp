#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraser.h"

namespace Orvane::PhotoCore {

SettingsPainterSelEraser::SettingsPainterSelEraser() = default;
SettingsPainterSelEraser::SettingsPainterSelEraser(const SettingsPainterSelEraser& other) = default;
SettingsPainterSelEraser& SettingsPainterSelEraser::operator=(const SettingsPainterSelEraser& other) = default;
SettingsPainterSelEraser::~SettingsPainterSelEraser() = default;

boost::intrusive_ptr<SettingsPainterSelEraser> SettingsPainterSelEraser::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelEraser>(new SettingsPainterSelEraser());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelEraser::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelEraser::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelEraser(*this));
}

const std::string& SettingsPainterSelEraser::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
