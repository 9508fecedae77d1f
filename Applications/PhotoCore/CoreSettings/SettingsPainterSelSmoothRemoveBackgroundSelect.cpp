#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmoothRemoveBackgroundSelect.h"

namespace Orvane::PhotoCore {

SettingsPainterSelSmoothRemoveBackgroundSelect::SettingsPainterSelSmoothRemoveBackgroundSelect() = default;
SettingsPainterSelSmoothRemoveBackgroundSelect::SettingsPainterSelSmoothRemoveBackgroundSelect(
    const SettingsPainterSelSmoothRemoveBackgroundSelect& other) = default;
SettingsPainterSelSmoothRemoveBackgroundSelect& SettingsPainterSelSmoothRemoveBackgroundSelect::operator=(
    const SettingsPainterSelSmoothRemoveBackgroundSelect& other) = default;
SettingsPainterSelSmoothRemoveBackgroundSelect::~SettingsPainterSelSmoothRemoveBackgroundSelect() = default;

boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundSelect>
SettingsPainterSelSmoothRemoveBackgroundSelect::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundSelect>(
        new SettingsPainterSelSmoothRemoveBackgroundSelect());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelSmoothRemoveBackgroundSelect::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelSmoothRemoveBackgroundSelect::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelSmoothRemoveBackgroundSelect(*this));
}

const std::string& SettingsPainterSelSmoothRemoveBackgroundSelect::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
