#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"

namespace Orvane::Proc {

SettingsEffectFaceDetection::SettingsEffectFaceDetection() = default;
SettingsEffectFaceDetection::SettingsEffectFaceDetection(const SettingsEffectFaceDetection& other) = default;
SettingsEffectFaceDetection& SettingsEffectFaceDetection::operator=(const SettingsEffectFaceDetection& other) = default;
SettingsEffectFaceDetection::~SettingsEffectFaceDetection() = default;

const std::string& SettingsEffectFaceDetection::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFaceDetection::Clone() const
{
    return new SettingsEffectFaceDetection(*this);
}

bool SettingsEffectFaceDetection::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFaceDetection&>(other);
}

bool SettingsEffectFaceDetection::operator==(const SettingsEffectFaceDetection& other) const
{
    return IsEqualBase(other);
}

bool SettingsEffectFaceDetection::operator!=(const SettingsEffectFaceDetection& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
