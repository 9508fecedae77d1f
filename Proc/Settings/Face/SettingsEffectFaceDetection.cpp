#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"

namespace Orvane::Proc {

SettingsEffectFaceDetection::SettingsEffectFaceDetection() = default;
SettingsEffectFaceDetection::SettingsEffectFaceDetection(const SettingsEffectFaceDetection& other) = default;
SettingsEffectFaceDetection& SettingsEffectFaceDetection::operator=(const SettingsEffectFaceDetection& other) = default;
SettingsEffectFaceDetection::~SettingsEffectFaceDetection() = default;

bool SettingsEffectFaceDetection::operator==(const SettingsEffectFaceDetection& other) const
{
    return IsEqualBase(other);
}

} // namespace Orvane::Proc
