#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"

namespace Orvane::Proc {

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer() = default;
SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(const Face& face) : m_face(face)
{
}
SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(
    const SettingsEffectFaceRecognitionTrainer& other) = default;
SettingsEffectFaceRecognitionTrainer&
SettingsEffectFaceRecognitionTrainer::operator=(const SettingsEffectFaceRecognitionTrainer& other) = default;
SettingsEffectFaceRecognitionTrainer::~SettingsEffectFaceRecognitionTrainer() = default;

bool SettingsEffectFaceRecognitionTrainer::IsEmpty() const
{
    return m_face.IsEmpty();
}

bool SettingsEffectFaceRecognitionTrainer::operator==(const SettingsEffectFaceRecognitionTrainer& other) const
{
    return IsEqualBase(other) && m_face == other.m_face;
}

} // namespace Orvane::Proc
