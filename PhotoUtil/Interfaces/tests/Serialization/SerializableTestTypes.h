#pragma once

#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <boost/rational.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// A small savable value of known class.
class TestPoint : public PhotoUtil::ISerializable
{
public:
    TestPoint() = default;
    TestPoint(int xValue, int yValue) : x(xValue), y(yValue) {}

    static const std::string& ClassId();
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    bool operator==(const TestPoint& other) const { return x == other.x && y == other.y; }

    int x = 0;
    int y = 0;
};

/// Base of a polymorphic family that readers create back by class id.
class TestShape : public PhotoUtil::ISerializable
{
public:
    ~TestShape() override = default;
    virtual bool Equals(const TestShape& other) const = 0;
    /// A new shape of the class stored under the id, or null.
    static std::unique_ptr<TestShape> CreateByClassId(const std::string& classId);
};

class TestCircle : public TestShape
{
public:
    static const std::string& ClassId();
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    bool Equals(const TestShape& other) const override;

    TestPoint centre;
    double radius = 0.0;
};

class TestPolygon : public TestShape
{
public:
    static const std::string& ClassId();
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    bool Equals(const TestShape& other) const override;

    std::vector<TestPoint> corners;
    bool closed = false;
};

/// A document using every kind of the contract: typed values, a nested object,
/// a free-form group, lists of values, of objects and of polymorphic objects.
class TestDocument : public PhotoUtil::ISerializable
{
public:
    static const std::string& ClassId();
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    bool operator==(const TestDocument& other) const;

    /// A document with a value in every field.
    static TestDocument MakeFilled();

    std::string title;
    double rating = 0.0;
    bool favourite = false;
    uint64_t id = 0;
    int offset = 0;
    unsigned int width = 0;
    unsigned char level = 0;
    boost::rational<int64_t> aspect{1, 1};
    TestPoint anchor;
    std::string note;
    std::vector<std::string> tags;
    std::vector<TestPoint> path;
    std::vector<std::unique_ptr<TestShape>> shapes;
};

/// Writes nothing and reads nothing; stored with the empty class id.
class TestAnonymous : public PhotoUtil::ISerializable
{
public:
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    int value = 0;
};

} // namespace Orvane::Testing
