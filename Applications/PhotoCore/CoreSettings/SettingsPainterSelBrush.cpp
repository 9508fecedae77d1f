#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"

namespace Orvane::PhotoCore {

SettingsPainterSelBrush::SettingsPainterSelBrush() = default;
SettingsPainterSelBrush::SettingsPainterSelBrush(const SettingsPainterSelBrush& other) = default;
SettingsPainterSelBrush& SettingsPainterSelBrush::operator=(const SettingsPainterSelBrush& other) = default;
SettingsPainterSelBrush::~SettingsPainterSelBrush() = default;

boost::intrusive_ptr<SettingsPainterSelBrush> SettingsPainterSelBrush::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelBrush>(new SettingsPainterSelBrush());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrush::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrush::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelBrush(*this));
}

const std::string& SettingsPainterSelBrush::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
