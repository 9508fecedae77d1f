#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectFacePackage.h"

namespace Orvane::PhotoCore {

SettingsEffectFacePackage::FaceItem::FaceItem(const Proc::Face& face,
                                              const boost::intrusive_ptr<const IEffectSettings>& effect)
    : face(face), effect(effect)
{
}

SettingsEffectFacePackage::FaceItem::FaceItem(const FaceItem& other)
    : face(other.face), effect(other.effect ? other.effect->Clone() : nullptr)
{
}

SettingsEffectFacePackage::FaceItem& SettingsEffectFacePackage::FaceItem::operator=(const FaceItem& other)
{
    if (this != &other) {
        face = other.face;
        effect = other.effect ? other.effect->Clone() : nullptr;
    }
    return *this;
}

SettingsEffectFacePackage::FaceItem::~FaceItem() = default;

SettingsEffectFacePackage::SettingsEffectFacePackage(uint64_t currentFace, const FaceItems& faces)
    : m_currentFace(currentFace), m_faces(faces)
{
}

SettingsEffectFacePackage::SettingsEffectFacePackage(const SettingsEffectFacePackage& other) = default;

SettingsEffectFacePackage& SettingsEffectFacePackage::operator=(const SettingsEffectFacePackage& other) = default;

SettingsEffectFacePackage::~SettingsEffectFacePackage() = default;

bool SettingsEffectFacePackage::IsEmpty() const
{
    return m_faces.empty();
}

bool SettingsEffectFacePackage::operator==(const SettingsEffectFacePackage& other) const
{
    if (m_currentFace != other.m_currentFace || m_faces.size() != other.m_faces.size())
        return false;
    for (size_t i = 0; i < m_faces.size(); ++i) {
        if (!(m_faces[i].face == other.m_faces[i].face)
            || !IEffectSettings::Equals(m_faces[i].effect, other.m_faces[i].effect))
            return false;
    }
    return true;
}

void SettingsEffectFacePackage::SetFaces(const FaceItems& faces)
{
    if (&faces != &m_faces)
        m_faces = faces;
}

} // namespace Orvane::PhotoCore
