#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"

namespace Orvane::Proc {

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer() = default;
SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(const Face& face) : m_face(face) {}
SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(
    const SettingsEffectFaceRecognitionTrainer& other) = default;
SettingsEffectFaceRecognitionTrainer&
SettingsEffectFaceRecognitionTrainer::operator=(const SettingsEffectFaceRecognitionTrainer& other) = default;
SettingsEffectFaceRecognitionTrainer::~SettingsEffectFaceRecognitionTrainer() = default;

const std::string& SettingsEffectFaceRecognitionTrainer::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectFaceRecognitionTrainer::Clone() const
{
    return new SettingsEffectFaceRecognitionTrainer(*this);
}

bool SettingsEffectFaceRecognitionTrainer::IsEqualTo(const Settings& other) const
{
    return *this == dynamic_cast<const SettingsEffectFaceRecognitionTrainer&>(other);
}

bool SettingsEffectFaceRecognitionTrainer::IsEmpty() const
{
    return m_face.IsEmpty();
}

bool SettingsEffectFaceRecognitionTrainer::operator==(const SettingsEffectFaceRecognitionTrainer& other) const
{
    return IsEqualBase(other) && m_face == other.m_face;
}

bool SettingsEffectFaceRecognitionTrainer::operator!=(const SettingsEffectFaceRecognitionTrainer& other) const
{
    return !(*this == other);
}

} // namespace Orvane::Proc
