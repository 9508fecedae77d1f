#include "SerializableTestTypes.h"

namespace Orvane::Testing {

const std::string& TestPoint::ClassId()
{
    static const std::string id("TestPoint");
    return id;
}

void TestPoint::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("x", x);
    serializer->Set("y", y);
}

void TestPoint::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    x = serializer->Get("x", 0);
    y = serializer->Get("y", 0);
}

std::unique_ptr<TestShape> TestShape::CreateByClassId(const std::string& classId)
{
    if (classId == TestCircle::ClassId())
        return std::make_unique<TestCircle>();
    if (classId == TestPolygon::ClassId())
        return std::make_unique<TestPolygon>();
    return nullptr;
}

const std::string& TestCircle::ClassId()
{
    static const std::string id("TestCircle");
    return id;
}

void TestCircle::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("centre", centre);
    serializer->Set("radius", radius);
}

void TestCircle::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    serializer->Get("centre", centre);
    radius = serializer->Get("radius", 0.0);
}

bool TestCircle::Equals(const TestShape& other) const
{
    const auto* circle = dynamic_cast<const TestCircle*>(&other);
    return circle && circle->centre == centre && circle->radius == radius;
}

const std::string& TestPolygon::ClassId()
{
    static const std::string id("TestPolygon");
    return id;
}

void TestPolygon::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> list = serializer->CreateCollection("corners");
    for (const TestPoint& corner : corners)
        list->Set("corner", corner);
    serializer->Set("closed", closed);
}

void TestPolygon::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    corners.clear();
    if (boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> list = serializer->GetCollection("corners")) {
        for (uint64_t i = 0; i < list->Count(); ++i) {
            TestPoint corner;
            list->GetItem(i)->Get("corner", corner);
            corners.push_back(corner);
        }
    }
    closed = serializer->Get("closed", false);
}

bool TestPolygon::Equals(const TestShape& other) const
{
    const auto* polygon = dynamic_cast<const TestPolygon*>(&other);
    return polygon && polygon->corners == corners && polygon->closed == closed;
}

const std::string& TestDocument::ClassId()
{
    static const std::string id("TestDocument");
    return id;
}

void TestDocument::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("title", title);
    serializer->Set("rating", rating);
    serializer->Set("favourite", favourite);
    serializer->Set("id", id);
    serializer->Set("offset", offset);
    serializer->Set("width", width);
    serializer->Set("level", level);
    serializer->Set("aspect", aspect);
    serializer->Set("anchor", anchor);

    serializer->CreateChild("extras")->Set("note", note);

    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> tagList = serializer->CreateCollection("tags");
    for (const std::string& tag : tags)
        tagList->Set("tag", tag);

    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> pathList = serializer->CreateCollection("path");
    for (const TestPoint& point : path)
        pathList->Add()->Set("point", point);

    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> shapeList = serializer->CreateCollection("shapes");
    for (const std::unique_ptr<TestShape>& shape : shapes)
        shapeList->Add()->Set("shape", *shape);
}

void TestDocument::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    title = serializer->Get("title", std::string());
    rating = serializer->Get("rating", 0.0);
    favourite = serializer->Get("favourite", false);
    id = serializer->Get("id", uint64_t(0));
    offset = serializer->Get("offset", 0);
    width = serializer->Get("width", 0u);
    level = serializer->Get("level", static_cast<unsigned char>(0));
    aspect = serializer->Get("aspect", boost::rational<int64_t>(1, 1));
    serializer->Get("anchor", anchor);

    note.clear();
    if (boost::intrusive_ptr<const PhotoUtil::ISerializer> extras = serializer->GetChild("extras"))
        note = extras->Get("note", "");

    tags.clear();
    if (boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> list = serializer->GetCollection("tags"))
        for (uint64_t i = 0; i < list->Count(); ++i)
            tags.push_back(list->GetItem(i)->Get("tag", ""));

    path.clear();
    if (boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> list = serializer->GetCollection("path")) {
        for (uint64_t i = 0; i < list->Count(); ++i) {
            TestPoint point;
            list->GetItem(i)->Get("point", point);
            path.push_back(point);
        }
    }

    shapes.clear();
    if (boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> list = serializer->GetCollection("shapes")) {
        for (uint64_t i = 0; i < list->Count(); ++i) {
            boost::intrusive_ptr<const PhotoUtil::ISerializer> element = list->GetItem(i);
            boost::intrusive_ptr<const PhotoUtil::ISerializer> stored = element->GetChild("shape");
            if (!stored)
                continue;
            std::unique_ptr<TestShape> shape = TestShape::CreateByClassId(stored->GetName());
            if (!shape)
                continue;
            element->Get("shape", *shape);
            shapes.push_back(std::move(shape));
        }
    }
}

bool TestDocument::operator==(const TestDocument& other) const
{
    if (shapes.size() != other.shapes.size())
        return false;
    for (size_t i = 0; i < shapes.size(); ++i)
        if (!shapes[i]->Equals(*other.shapes[i]))
            return false;
    return title == other.title && rating == other.rating && favourite == other.favourite && id == other.id
           && offset == other.offset && width == other.width && level == other.level && aspect == other.aspect
           && anchor == other.anchor && note == other.note && tags == other.tags && path == other.path;
}

TestDocument TestDocument::MakeFilled()
{
    TestDocument document;
    document.title = "Holiday \"2024\" \xC3\xA9t\xC3\xA9\n\ttabs";
    document.rating = 0.1 + 0.2; // not representable in short decimal form
    document.favourite = true;
    document.id = 0xFEDCBA9876543210ull;
    document.offset = -5;
    document.width = 4000000000u;
    document.level = 250;
    document.aspect = boost::rational<int64_t>(-16, 9);
    document.anchor = TestPoint(-3, 7);
    document.note = "group note";
    document.tags = {"sea", "", "sun"};
    document.path = {TestPoint(1, 2), TestPoint(3, 4), TestPoint(-5, 6)};

    auto circle = std::make_unique<TestCircle>();
    circle->centre = TestPoint(10, 20);
    circle->radius = 2.5;
    auto polygon = std::make_unique<TestPolygon>();
    polygon->corners = {TestPoint(0, 0), TestPoint(1, 0), TestPoint(0, 1)};
    polygon->closed = true;
    document.shapes.push_back(std::move(circle));
    document.shapes.push_back(std::move(polygon));
    document.shapes.push_back(std::make_unique<TestPolygon>()); // empty list inside
    return document;
}

void TestAnonymous::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("value", value);
}

void TestAnonymous::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    value = serializer->Get("value", 0);
}

} // namespace Orvane::Testing
