#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"

namespace Orvane::Proc {

SettingsEffectFaceRecognition::SettingsEffectFaceRecognition(const FaceRect& faceRect) : m_faceRect(faceRect)
{
}
SettingsEffectFaceRecognition::SettingsEffectFaceRecognition(const SettingsEffectFaceRecognition& other) = default;
SettingsEffectFaceRecognition&
SettingsEffectFaceRecognition::operator=(const SettingsEffectFaceRecognition& other) = default;
SettingsEffectFaceRecognition::~SettingsEffectFaceRecognition() = default;

bool SettingsEffectFaceRecognition::IsEmpty() const
{
    return m_faceRect.first.x == 0 && m_faceRect.first.y == 0 && m_faceRect.second.x == 0 && m_faceRect.second.y == 0;
}

bool SettingsEffectFaceRecognition::operator==(const SettingsEffectFaceRecognition& other) const
{
    return IsEqualBase(other) && m_faceRect == other.m_faceRect;
}

} // namespace Orvane::Proc
