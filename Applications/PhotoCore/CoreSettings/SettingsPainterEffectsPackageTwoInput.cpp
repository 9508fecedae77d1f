#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackageTwoInput.h"

namespace Orvane::PhotoCore {

SettingsPainterEffectsPackageTwoInput::SettingsPainterEffectsPackageTwoInput() = default;
SettingsPainterEffectsPackageTwoInput::SettingsPainterEffectsPackageTwoInput(
    const SettingsPainterEffectsPackageTwoInput& other) = default;
SettingsPainterEffectsPackageTwoInput&
SettingsPainterEffectsPackageTwoInput::operator=(const SettingsPainterEffectsPackageTwoInput& other) = default;
SettingsPainterEffectsPackageTwoInput::~SettingsPainterEffectsPackageTwoInput() = default;

boost::intrusive_ptr<SettingsPainterEffectsPackageTwoInput> SettingsPainterEffectsPackageTwoInput::Create()
{
    return boost::intrusive_ptr<SettingsPainterEffectsPackageTwoInput>(new SettingsPainterEffectsPackageTwoInput());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageTwoInput::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterEffectsPackageTwoInput::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterEffectsPackageTwoInput(*this));
}

const std::string& SettingsPainterEffectsPackageTwoInput::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
