#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPointSelection.h"

#include "Applications/PhotoCore/CoreSettings/Details/SettingsKeys.h"

#include <boost/endian/conversion.hpp>

#include <cstring>

namespace Orvane::PhotoCore {

namespace {

typedef SettingsKeys::Painter PainterKeys;

void WritePoints(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& key,
                 const Proc::SettingsEffectPointSegmentation::Points& points)
{
    const auto collection = serializer->CreateCollection(key);
    for (const auto& point : points) {
        const auto item = collection->Add();
        item->Set(PainterKeys::POINT_X, point.x);
        item->Set(PainterKeys::POINT_Y, point.y);
    }
}

Proc::SettingsEffectPointSegmentation::Points
ReadPoints(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, const std::string& key)
{
    Proc::SettingsEffectPointSegmentation::Points points;
    const auto collection = serializer->GetCollection(key);
    if (!collection)
        return points;
    for (uint64_t i = 0; i < collection->Count(); ++i) {
        const auto item = collection->GetItem(i);
        points.emplace_back(item->Get(PainterKeys::POINT_X, 0), item->Get(PainterKeys::POINT_Y, 0));
    }
    return points;
}

// The stored form is little-endian whatever the host, so files move between
// machines.
std::string BytesFromFloats(const std::vector<float>& values)
{
    std::string bytes(values.size() * 4, '\0');
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t bits;
        std::memcpy(&bits, &values[i], 4);
        boost::endian::native_to_little_inplace(bits);
        std::memcpy(&bytes[i * 4], &bits, 4);
    }
    return bytes;
}

std::vector<float> FloatsFromBytes(const std::string& bytes)
{
    std::vector<float> values(bytes.size() / 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t bits;
        std::memcpy(&bits, &bytes[i * 4], 4);
        boost::endian::little_to_native_inplace(bits);
        std::memcpy(&values[i], &bits, 4);
    }
    return values;
}

} // namespace

SettingsPainterSelPointSelection::SettingsPainterSelPointSelection()
    : m_blenderInitializer(Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false)
{
}

SettingsPainterSelPointSelection::SettingsPainterSelPointSelection(const SettingsPainterSelPointSelection& other) =
    default;
SettingsPainterSelPointSelection&
SettingsPainterSelPointSelection::operator=(const SettingsPainterSelPointSelection& other) = default;
SettingsPainterSelPointSelection::~SettingsPainterSelPointSelection() = default;

boost::intrusive_ptr<SettingsPainterSelPointSelection> SettingsPainterSelPointSelection::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelPointSelection>(new SettingsPainterSelPointSelection());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPointSelection::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<SettingsPainterSelPointSelection> SettingsPainterSelPointSelection::CreateEraser()
{
    const auto settings = Create();
    settings->SetIsEraser(true);
    settings->Reset();
    return settings;
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelPointSelection::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelPointSelection(*this));
}

const std::string& SettingsPainterSelPointSelection::GetClassId() const
{
    return CLASS_ID;
}

const Proc::SettingsEffectPointSegmentation& SettingsPainterSelPointSelection::GetSettings() const
{
    return m_settings;
}

void SettingsPainterSelPointSelection::SetSettings(Proc::SettingsEffectPointSegmentation settings)
{
    m_settings = std::move(settings);
}

int SettingsPainterSelPointSelection::GetRadius() const
{
    return m_radius;
}

void SettingsPainterSelPointSelection::SetRadius(int radius)
{
    m_radius = radius;
}

int SettingsPainterSelPointSelection::GetThreshold() const
{
    return m_threshold;
}

void SettingsPainterSelPointSelection::SetThreshold(int threshold)
{
    m_threshold = threshold;
}

bool SettingsPainterSelPointSelection::GetIsEraser() const
{
    return m_isEraser;
}

void SettingsPainterSelPointSelection::SetIsEraser(bool eraser)
{
    m_isEraser = eraser;
}

void SettingsPainterSelPointSelection::Reset()
{
    m_settings = Proc::SettingsEffectPointSegmentation();
    m_radius = DEFAULT_RADIUS;
    m_threshold = m_isEraser ? DEFAULT_ERASER_THRESHOLD : DEFAULT_THRESHOLD;
}

const Blender::IBlender::Initializer& SettingsPainterSelPointSelection::GetBlenderInitializer() const
{
    return m_blenderInitializer;
}

void SettingsPainterSelPointSelection::SetBlenderInitializer(const Blender::IBlender::Initializer& initializer)
{
    m_blenderInitializer = initializer;
}

Blender::IBlenderSettingsSetter* SettingsPainterSelPointSelection::GetBlenderSettingsSetter()
{
    return this;
}

const Blender::IBlenderSettingsSetter* SettingsPainterSelPointSelection::GetBlenderSettingsSetter() const
{
    return this;
}

void SettingsPainterSelPointSelection::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    SettingsPainter::Serialize(serializer);
    serializer->Set(PainterKeys::POINT_RADIUS, m_radius);
    serializer->Set(PainterKeys::POINT_THRESHOLD, m_threshold);
    serializer->Set(PainterKeys::POINT_IS_ERASER, m_isEraser);
    WritePoints(serializer, PainterKeys::POINT_POSITIVE, m_settings.positivePoints);
    WritePoints(serializer, PainterKeys::POINT_NEGATIVE, m_settings.negativePoints);
    if (!m_settings.mask.empty())
        serializer->Set(PainterKeys::POINT_LAST_SELECTION, BytesFromFloats(m_settings.mask));
}

void SettingsPainterSelPointSelection::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    SettingsPainter::Deserialize(serializer);
    m_radius = serializer->Get(PainterKeys::POINT_RADIUS, m_radius);
    m_threshold = serializer->Get(PainterKeys::POINT_THRESHOLD, m_threshold);
    m_isEraser = serializer->Get(PainterKeys::POINT_IS_ERASER, m_isEraser);
    m_settings.positivePoints = ReadPoints(serializer, PainterKeys::POINT_POSITIVE);
    m_settings.negativePoints = ReadPoints(serializer, PainterKeys::POINT_NEGATIVE);
    const std::string bytes = serializer->Get(PainterKeys::POINT_LAST_SELECTION, std::string());
    if (!bytes.empty())
        m_settings.mask = FloatsFromBytes(bytes);
}

} // namespace Orvane::PhotoCore
