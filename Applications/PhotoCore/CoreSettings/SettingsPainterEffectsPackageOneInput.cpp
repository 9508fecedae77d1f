#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageOneInput.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectsPackageOneInput::SettingsPainterEffectsPackageOneInput() = default;
SettingsPainterEffectsPackageOneInput::SettingsPainterEffectsPackageOneInput(
    const SettingsPainterEffectsPackageOneInput& other) = default;
SettingsPainterEffectsPackageOneInput&
SettingsPainterEffectsPackageOneInput::operator=(const SettingsPainterEffectsPackageOneInput& other) = default;
SettingsPainterEffectsPackageOneInput::~SettingsPainterEffectsPackageOneInput() = default;

boost::intrusive_ptr<SettingsPainterEffectsPackageOneInput> SettingsPainterEffectsPackageOneInput::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectsPackageOneInput>(new SettingsPainterEffectsPackageOneInput());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageOneInput::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageOneInput::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectsPackageOneInput(*this));
}

const std::string& SettingsPainterEffectsPackageOneInput::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
