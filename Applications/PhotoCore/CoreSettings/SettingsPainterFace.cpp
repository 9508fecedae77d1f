#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

namespace Orvane::PhotoCore {

SettingsPainterFace::SettingsPainterFace() = default;
SettingsPainterFace::SettingsPainterFace(const SettingsPainterFace& other) = default;
SettingsPainterFace& SettingsPainterFace::operator=(const SettingsPainterFace& other) = default;
SettingsPainterFace::~SettingsPainterFace() = default;

boost::intrusive_ptr<SettingsPainterFace> SettingsPainterFace::Create()
{
    return boost::intrusive_ptr<SettingsPainterFace>(new SettingsPainterFace());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterFace::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterFace::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterFace(*this));
}

const std::string& SettingsPainterFace::GetClassId() const
{
    return CLASS_ID;
}

const std::vector<Proc::Face>& SettingsPainterFace::GetFaces() const
{
    return m_faces;
}

void SettingsPainterFace::SetFaces(const std::vector<Proc::Face>& faces)
{
    if (&faces != &m_faces)
        m_faces = faces;
}

uint64_t SettingsPainterFace::GetCurrentFace() const
{
    return m_currentFace;
}

void SettingsPainterFace::SetCurrentFace(uint64_t index)
{
    m_currentFace = index;
}

boost::intrusive_ptr<const IEffectSettings> SettingsPainterFace::GetDefaultEffect() const
{
    return m_defaultEffect;
}

void SettingsPainterFace::SetDefaultEffect(const boost::intrusive_ptr<const IEffectSettings>& effect)
{
    m_defaultEffect = effect ? effect->Clone() : nullptr;
}

void SettingsPainterFace::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainterEffectsPackage::Serialize(serializer);
    serializer->Set(SettingsKeys::Painter::FACE_CURRENT_INDEX, static_cast<unsigned int>(m_currentFace));
    const auto faces = serializer->CreateCollection(SettingsKeys::Painter::FACE_FACES);
    for (const Proc::Face& face : m_faces)
        CoreUtil::SerializerHelper::Serialize(faces->Add(), face);
}

void SettingsPainterFace::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainterEffectsPackage::Deserialize(serializer);
    m_currentFace =
        serializer->Get(SettingsKeys::Painter::FACE_CURRENT_INDEX, static_cast<unsigned int>(m_currentFace));
    m_faces.clear();
    if (const auto faces = serializer->GetCollection(SettingsKeys::Painter::FACE_FACES)) {
        for (uint64_t i = 0; i < faces->Count(); ++i) {
            Proc::Face face;
            CoreUtil::SerializerHelper::Deserialize(faces->GetItem(i), face);
            m_faces.push_back(std::move(face));
        }
    }
}

} // namespace Orvane::PhotoCore
