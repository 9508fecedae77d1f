#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"

#include "Applications/PhotoCore/CoreSettings/Details/EffectApplicationKeys.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <glog/logging.h>

#include <utility>
#include <variant>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

using FaceAndCropKeys = EffectApplicationKeys::FaceAndCrop;
using Reader = boost::intrusive_ptr<const PhotoUtil::ISerializer>;
using Writer = boost::intrusive_ptr<PhotoUtil::ISerializer>;

void WritePoint(const Writer& node, const Proc::Face::Point& point)
{
    node->Set(FaceAndCropKeys::X, point.x);
    node->Set(FaceAndCropKeys::Y, point.y);
}

Proc::Face::Point ReadPoint(const Reader& node, const Proc::Face::Point& current)
{
    return Proc::Face::Point(node->Get(FaceAndCropKeys::X, current.x), node->Get(FaceAndCropKeys::Y, current.y));
}

void WriteContour(const Writer& node, const Proc::Face::FaceItemBase& item)
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> contour =
        node->CreateCollection(FaceAndCropKeys::CONTOUR);
    for (const Proc::Face::Point& point : item.GetContour())
        WritePoint(contour->Add(), point);
}

// A fresh item: empty unless the node holds a contour.
Proc::Face::FaceItemBase ReadContour(const Reader& node)
{
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> contour =
        node->GetCollection(FaceAndCropKeys::CONTOUR);
    if (!contour)
        return Proc::Face::FaceItemBase();
    Proc::Face::Points points(contour->Count());
    for (uint64_t i = 0; i < points.size(); ++i)
        points[i] = ReadPoint(contour->GetItem(i), points[i]);
    return Proc::Face::FaceItemBase(points);
}

// A face item as a child object of its own, so that it is stored like every
// serialisable object.
class FaceItemSerializable final : public PhotoUtil::ISerializable
{
public:
    explicit FaceItemSerializable(Proc::Face::FaceItemBase item = Proc::Face::FaceItemBase()) : m_item(std::move(item))
    {
    }

    const Proc::Face::FaceItemBase& Item() const { return m_item; }

    void Serialize(const Writer& serializer) const override { WriteContour(serializer, m_item); }
    void Deserialize(const Reader& serializer) override { m_item = ReadContour(serializer); }

private:
    Proc::Face::FaceItemBase m_item;
};

void WriteItem(const Writer& node, const std::string& key, const Proc::Face::FaceItemBase& item)
{
    node->Set(key, FaceItemSerializable(item));
}

// Empty when the key is missing.
Proc::Face::FaceItemBase ReadItem(const Reader& node, const std::string& key)
{
    FaceItemSerializable item;
    node->Get(key, item);
    return item.Item();
}

// The two items of a feature group, or the current ones when the group is
// missing.
template <class Group>
Group ReadPair(const Reader& face, const std::string& key, const std::string& first, const std::string& second,
               const Group& current)
{
    const Reader group = face->GetChild(key);
    return group ? Group(ReadItem(group, first), ReadItem(group, second)) : current;
}

// The eye under the key, or the current one when it is missing; inside a face
// an eye starts with the default pupil.
Proc::Face::Eye ReadEyeOfFace(const Reader& eyes, const std::string& key, const Proc::Face::Eye& current)
{
    const Reader node = eyes->GetChild(key);
    if (!node)
        return current;
    Proc::Face::Eye eye;
    SerializerHelper::Deserialize(node, eye);
    return eye;
}

Proc::Face::Point ReadCorner(const Reader& frame, const std::string& key, const Proc::Face::Point& current)
{
    const Reader node = frame->GetChild(key);
    return node ? ReadPoint(node, Proc::Face::Point()) : current;
}

// A reflected property as the serializer stores it: floating codes as a
// double, text as text, bools as a bool, every other code as a 64-bit integer.
using StoredValue = std::variant<double, std::string, bool, uint64_t>;

StoredValue Current(const Reflection::IMetaClass& meta, const Proc::Settings& settings, const std::string& name)
{
    switch (static_cast<Reflection::PropertyType>(meta.GetPropertyType(name))) {
    case Reflection::PropertyType::Float:
    case Reflection::PropertyType::Double:
        return meta.GetDouble(settings, name);
    case Reflection::PropertyType::String:
        return meta.GetString(settings, name);
    case Reflection::PropertyType::Bool:
        return meta.GetInt(settings, name) != 0;
    default:
        return static_cast<uint64_t>(meta.GetInt(settings, name));
    }
}

void Assign(const Reflection::IMetaClass& meta, Proc::Settings& settings, const std::string& name,
            const StoredValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        meta.SetDouble(settings, name, *number);
    else if (const std::string* text = std::get_if<std::string>(&value))
        meta.SetString(settings, name, *text);
    else if (const bool* flag = std::get_if<bool>(&value))
        meta.SetInt(settings, name, *flag ? 1 : 0);
    else
        meta.SetInt(settings, name, static_cast<int64_t>(std::get<uint64_t>(value)));
}

// The meta class of the parameters' class; without one the parameters are
// not <done>, which is logged.
std::shared_ptr<Reflection::IMetaClass> FindMetaClass(const Proc::Settings& settings, const char* done)
{
    std::shared_ptr<Reflection::IMetaClass> meta = GetReflectionContainer()->FindMetaClass(settings.GetClassId());
    if (!meta)
        LOG(ERROR) << "No reflection of \"" << settings.GetClassId() << "\": its parameters are not " << done;
    return meta;
}

} // namespace

void SerializerHelper::Serialize(const Writer& serializer, const Proc::CropInfo& crop)
{
    serializer->Set(FaceAndCropKeys::LEFT, crop.left);
    serializer->Set(FaceAndCropKeys::RIGHT, crop.right);
    serializer->Set(FaceAndCropKeys::TOP, crop.top);
    serializer->Set(FaceAndCropKeys::BOTTOM, crop.bottom);
}

void SerializerHelper::Deserialize(const Reader& serializer, Proc::CropInfo& crop)
{
    crop.left = serializer->Get(FaceAndCropKeys::LEFT, crop.left);
    crop.right = serializer->Get(FaceAndCropKeys::RIGHT, crop.right);
    crop.top = serializer->Get(FaceAndCropKeys::TOP, crop.top);
    crop.bottom = serializer->Get(FaceAndCropKeys::BOTTOM, crop.bottom);
}

void SerializerHelper::Serialize(const Writer& serializer, const Proc::Face::Eye& eye)
{
    WriteContour(serializer, eye.GetContour());
    WritePoint(serializer->CreateChild(FaceAndCropKeys::PUPIL), eye.GetPupil().GetPoint());
}

void SerializerHelper::Deserialize(const Reader& serializer, Proc::Face::Eye& eye)
{
    const Proc::Face::FaceItemBase contour = ReadContour(serializer);
    const Reader pupil = serializer->GetChild(FaceAndCropKeys::PUPIL);
    const Proc::Face::Pupil point =
        pupil ? Proc::Face::Pupil(ReadPoint(pupil, eye.GetPupil().GetPoint())) : eye.GetPupil();
    eye = Proc::Face::Eye(contour, point);
}

void SerializerHelper::Serialize(const Writer& serializer, const Proc::Face& face)
{
    WriteItem(serializer, FaceAndCropKeys::OUTLINE, face.GetOutline());

    const Writer eyebrows = serializer->CreateChild(FaceAndCropKeys::EYEBROWS);
    WriteItem(eyebrows, FaceAndCropKeys::LEFT, face.GetEyebrows().GetLeft());
    WriteItem(eyebrows, FaceAndCropKeys::RIGHT, face.GetEyebrows().GetRight());

    const Writer nose = serializer->CreateChild(FaceAndCropKeys::NOSE);
    WriteItem(nose, FaceAndCropKeys::VERTICAL, face.GetNose().GetVertical());
    WriteItem(nose, FaceAndCropKeys::HORIZONTAL, face.GetNose().GetHorizontal());

    const Writer eyes = serializer->CreateChild(FaceAndCropKeys::EYES);
    Serialize(eyes->CreateChild(FaceAndCropKeys::LEFT), face.GetEyes().GetLeft());
    Serialize(eyes->CreateChild(FaceAndCropKeys::RIGHT), face.GetEyes().GetRight());

    const Writer mouth = serializer->CreateChild(FaceAndCropKeys::MOUTH);
    WriteItem(mouth, FaceAndCropKeys::OUTER, face.GetMouth().GetOuter());
    WriteItem(mouth, FaceAndCropKeys::INNER, face.GetMouth().GetInner());

    const Writer frame = serializer->CreateChild(FaceAndCropKeys::FRAME);
    WritePoint(frame->CreateChild(FaceAndCropKeys::TOP_LEFT), face.GetFramePoints().first);
    WritePoint(frame->CreateChild(FaceAndCropKeys::BOTTOM_RIGHT), face.GetFramePoints().second);
}

void SerializerHelper::Deserialize(const Reader& serializer, Proc::Face& face)
{
    const Proc::Face::Outline outline(ReadItem(serializer, FaceAndCropKeys::OUTLINE));
    const Proc::Face::Eyebrows eyebrows = ReadPair(serializer, FaceAndCropKeys::EYEBROWS, FaceAndCropKeys::LEFT,
                                                   FaceAndCropKeys::RIGHT, face.GetEyebrows());
    const Proc::Face::Nose nose = ReadPair(serializer, FaceAndCropKeys::NOSE, FaceAndCropKeys::VERTICAL,
                                           FaceAndCropKeys::HORIZONTAL, face.GetNose());
    const Proc::Face::Mouth mouth =
        ReadPair(serializer, FaceAndCropKeys::MOUTH, FaceAndCropKeys::OUTER, FaceAndCropKeys::INNER, face.GetMouth());

    Proc::Face::Eyes eyes = face.GetEyes();
    if (const Reader node = serializer->GetChild(FaceAndCropKeys::EYES))
        eyes = Proc::Face::Eyes(ReadEyeOfFace(node, FaceAndCropKeys::LEFT, eyes.GetLeft()),
                                ReadEyeOfFace(node, FaceAndCropKeys::RIGHT, eyes.GetRight()));

    Proc::Face::FramePoints frame = face.GetFramePoints();
    if (const Reader node = serializer->GetChild(FaceAndCropKeys::FRAME))
        frame = Proc::Face::FramePoints(ReadCorner(node, FaceAndCropKeys::TOP_LEFT, frame.first),
                                        ReadCorner(node, FaceAndCropKeys::BOTTOM_RIGHT, frame.second));

    face = Proc::Face(outline, eyebrows, nose, eyes, mouth, frame);
}

void SerializerHelper::Serialize(const Writer& serializer, const Proc::Face::FaceItemBase& item)
{
    WriteContour(serializer, item);
}

void SerializerHelper::Deserialize(const Reader& serializer, Proc::Face::FaceItemBase& item)
{
    item.SetContour(ReadContour(serializer).GetContour());
}

void SerializerHelper::SerializeSettingsReflection(const Writer& serializer, const Proc::Settings& settings)
{
    const std::shared_ptr<Reflection::IMetaClass> meta = FindMetaClass(settings, "stored");
    if (!meta)
        return;
    for (const std::string& name : meta->GetPropertyNames()) {
        const std::string key = meta->GetPropertyKey(name);
        std::visit([&](const auto& value) { serializer->Set(key, value); }, Current(*meta, settings, name));
    }
}

void SerializerHelper::DeserializeSettingsReflection(const Reader& serializer, Proc::Settings& settings)
{
    const std::shared_ptr<Reflection::IMetaClass> meta = FindMetaClass(settings, "read");
    if (!meta)
        return;
    for (const std::string& name : meta->GetPropertyNames()) {
        const std::string key = meta->GetPropertyKey(name);
        const StoredValue read =
            std::visit([&](const auto& current) { return StoredValue(serializer->Get(key, current)); },
                       Current(*meta, settings, name));
        Assign(*meta, settings, name, read);
    }
}

std::string SerializerHelper::SerializeToString(const PhotoUtil::ISerializableBase& object)
{
    Core::Property root;
    object.Serialize(PhotoUtil::SerializerProperty::Create(root));
    std::string text;
    Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), true);
    return text;
}

} // namespace Orvane::PhotoCore::CoreUtil
