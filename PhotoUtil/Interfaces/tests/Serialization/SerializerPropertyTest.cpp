// The tree layout of the property serializer and its collections.
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "SerializableTestTypes.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Orvane;
using Orvane::Testing::TestPoint;

namespace {

/// Class id "X", a = 1 and a list l of two objects of class id "Y".
class Outer : public PhotoUtil::ISerializable
{
public:
    static const std::string& ClassId()
    {
        static const std::string id("X");
        return id;
    }
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override {}
};

class Inner : public PhotoUtil::ISerializable
{
public:
    static const std::string& ClassId()
    {
        static const std::string id("Y");
        return id;
    }
    const std::string& GetClassId() const override { return ClassId(); }
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        serializer->Set("v", 5);
    }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override {}
};

void Outer::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("a", 1);
    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> list = serializer->CreateCollection("l");
    list->Add()->Set("e", Inner());
    list->Set("e", Inner());
}

/// Throws from Serialize and Deserialize.
class Failing : public PhotoUtil::ISerializable
{
public:
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        serializer->Set("before", 1);
        throw std::runtime_error("serialise failed");
    }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override
    {
        throw std::runtime_error("deserialise failed");
    }
};

class PropertySerializer : public ::testing::Test
{
protected:
    Core::Property m_root{"root"};
    boost::intrusive_ptr<PhotoUtil::ISerializer> m_serializer = PhotoUtil::SerializerProperty::Create(m_root);
};

TEST_F(PropertySerializer, ObjectWithAListLaysOutNameDataAndUnnamedElements)
{
    m_serializer->Set("obj", Outer());

    const Core::Property& obj = m_root["obj"];
    ASSERT_EQ(obj.Count(), 2u);
    EXPECT_EQ(obj["name"].GetString(), "X");
    const Core::Property& data = obj["data"];
    EXPECT_EQ(Core::GetValue<int64_t>(data["a"]), 1);
    const Core::Property& list = data["l"];
    EXPECT_FALSE(list.ChildExists("name"));
    EXPECT_FALSE(list.ChildExists("data"));
    ASSERT_EQ(list.Count(), 2u);
    for (uint64_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Core::Property& element = list[i];
        EXPECT_EQ(element.Name(), "");
        ASSERT_EQ(element.Count(), 1u);
        EXPECT_EQ(element["e"]["name"].GetString(), "Y");
        EXPECT_EQ(Core::GetValue<int64_t>(element["e"]["data"]["v"]), 5);
    }
}

TEST_F(PropertySerializer, ChildOfAnObjectReportsTheClassIdAndSeesTheObjectsKeys)
{
    m_serializer->Set("p", TestPoint(3, 4));

    boost::intrusive_ptr<PhotoUtil::ISerializer> child = m_serializer->GetChild("p");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "TestPoint");
    EXPECT_EQ(child->Get("x", 0), 3);
    EXPECT_EQ(child->Get("y", 0), 4);
    EXPECT_FALSE(child->HasKey("name"));
}

TEST_F(PropertySerializer, GroupHasAnEmptyNameAndItsOwnKeys)
{
    m_serializer->CreateChild("g")->Set("k", 2);

    EXPECT_EQ(m_root["g"]["name"].GetString(), "");
    boost::intrusive_ptr<const PhotoUtil::ISerializer> group =
        static_cast<const PhotoUtil::ISerializer&>(*m_serializer).GetChild("g");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), "");
    EXPECT_EQ(group->Get("k", 0), 2);
}

TEST_F(PropertySerializer, PlainNodeReportsItsOwnNameAndWorksOnItself)
{
    Core::Property plain("config");
    plain.SetChild("schemaVersion", 0);
    boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerProperty::Create(plain);

    EXPECT_EQ(serializer->GetName(), "config");
    EXPECT_EQ(serializer->Get("schemaVersion", -1), 0);
    serializer->Set("added", true);
    EXPECT_TRUE(plain.ChildExists("added"));
}

TEST_F(PropertySerializer, NodeWithDataIsReadThroughDataOnlyAndNamedByItsNameString)
{
    Core::Property node("node");
    node.SetChild("name", std::string("Custom"));
    node.SetChild("beside", 1);
    node.SetChild("data").SetChild("inside", 2);
    boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerProperty::Create(node);

    EXPECT_EQ(serializer->GetName(), "Custom");
    EXPECT_FALSE(serializer->HasKey("beside"));
    EXPECT_EQ(serializer->Get("inside", 0), 2);
}

TEST_F(PropertySerializer, ObjectGetIgnoresTheStoredClassId)
{
    m_serializer->Set("obj", Outer());
    m_serializer->GetChild("obj")->Set("x", 9);

    TestPoint point;
    EXPECT_TRUE(m_serializer->Get("obj", point));
    EXPECT_EQ(point.x, 9);
}

TEST_F(PropertySerializer, WritingAnObjectKeyAgainReplacesTheOldObject)
{
    m_serializer->Set("obj", Outer());
    m_serializer->Set("obj", TestPoint(1, 1));

    boost::intrusive_ptr<PhotoUtil::ISerializer> child = m_serializer->GetChild("obj");
    EXPECT_EQ(child->GetName(), "TestPoint");
    EXPECT_FALSE(child->HasKey("a"));
    EXPECT_FALSE(child->HasKey("l"));
}

TEST_F(PropertySerializer, CreatingAListOrGroupAgainStartsItEmpty)
{
    m_serializer->CreateCollection("l")->Set("v", 1);
    m_serializer->CreateChild("g")->Set("v", 1);

    EXPECT_EQ(m_serializer->CreateCollection("l")->Count(), 0u);
    m_serializer->CreateChild("g");
    EXPECT_FALSE(m_serializer->GetChild("g")->HasKey("v"));
}

TEST_F(PropertySerializer, EveryNavigationGivesANewSerializerWithOneReference)
{
    m_serializer->CreateChild("g");
    m_serializer->CreateCollection("l");

    boost::intrusive_ptr<PhotoUtil::ISerializer> first = m_serializer->GetChild("g");
    boost::intrusive_ptr<PhotoUtil::ISerializer> second = m_serializer->GetChild("g");
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(m_serializer->GetCollection("l")->GetRefCount(), 1u);
    EXPECT_EQ(m_serializer->GetRefCount(), 1u);
}

TEST_F(PropertySerializer, SettingsStartOffAndBelongToEachSerializer)
{
    m_serializer->CreateChild("g");
    boost::intrusive_ptr<PhotoUtil::ISerializer> child = m_serializer->GetChild("g");

    EXPECT_FALSE(m_serializer->Settings().writeDefaultValues);
    m_serializer->Settings().writeDefaultValues = true;
    EXPECT_TRUE(static_cast<const PhotoUtil::ISerializer&>(*m_serializer).Settings().writeDefaultValues);
    EXPECT_FALSE(child->Settings().writeDefaultValues);
}

TEST_F(PropertySerializer, ExceptionsOfAnObjectPassThroughAndReleaseTheirSerializers)
{
    Failing failing;
    EXPECT_THROW(m_serializer->Set("f", failing), std::runtime_error);
    m_serializer->Set("p", TestPoint());
    EXPECT_THROW(m_serializer->Get("p", failing), std::runtime_error);
    EXPECT_EQ(m_serializer->GetRefCount(), 1u);
}

class Collection : public PropertySerializer
{
protected:
    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> m_list = m_serializer->CreateCollection("list");
};

TEST_F(Collection, EachTypedSetAppendsAnElementHoldingOnlyItsKey)
{
    m_list->Set("first", 1);
    m_list->Set("second", "two");

    ASSERT_EQ(m_list->Count(), 2u);
    boost::intrusive_ptr<PhotoUtil::ISerializer> element0 = m_list->GetItem(0);
    boost::intrusive_ptr<PhotoUtil::ISerializer> element1 = m_list->GetItem(1);
    EXPECT_EQ(element0->Get("first", 0), 1);
    EXPECT_FALSE(element0->HasKey("second"));
    EXPECT_EQ(element1->Get("second", ""), "two");
    EXPECT_FALSE(element1->HasKey("first"));
}

TEST_F(Collection, AddAppendsAnUnnamedElement)
{
    boost::intrusive_ptr<PhotoUtil::ISerializer> element = m_list->Add();

    EXPECT_EQ(element->GetName(), "");
    EXPECT_EQ(m_list->Count(), 1u);
}

TEST_F(Collection, ObjectSetAppendsAnElementWithTheObjectUnderTheKey)
{
    m_list->Set("point", TestPoint(7, 8));

    ASSERT_EQ(m_list->Count(), 1u);
    TestPoint point;
    EXPECT_TRUE(m_list->GetItem(0)->Get("point", point));
    EXPECT_EQ(point, TestPoint(7, 8));
    EXPECT_EQ(m_list->GetItem(0)->GetChild("point")->GetName(), "TestPoint");
}

TEST_F(Collection, ElementsKeepTheirOrder)
{
    for (int i = 0; i < 20; ++i)
        m_list->Set("i", i);

    const PhotoUtil::ISerializerCollection& constView = *m_list;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(constView.GetItem(static_cast<uint64_t>(i))->Get("i", -1), i);
}

TEST_F(Collection, AnElementStaysWritableAfterAThousandLaterAdds)
{
    boost::intrusive_ptr<PhotoUtil::ISerializer> first = m_list->Add();
    for (int i = 0; i < 1000; ++i)
        m_list->Add()->Set("i", i);

    first->Set("late", "written");
    EXPECT_EQ(m_list->GetItem(0)->Get("late", ""), "written");
    EXPECT_EQ(m_list->Count(), 1001u);
}

TEST_F(Collection, GetItemOutOfRangeThrows)
{
    m_list->Add();
    const PhotoUtil::ISerializerCollection& constView = *m_list;
    for (uint64_t index : {uint64_t(1), uint64_t(2), std::numeric_limits<uint64_t>::max()}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(m_list->GetItem(index), std::out_of_range);
        EXPECT_THROW(constView.GetItem(index), std::out_of_range);
    }
    EXPECT_NE(m_list->GetItem(0), nullptr);
}

TEST_F(Collection, SettingsAreNotAvailable)
{
    const PhotoUtil::ISerializerCollection& constView = *m_list;
    try {
        m_list->Settings();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Not implemented\n", 0), 0u) << e.what();
    }
    EXPECT_THROW(constView.Settings(), std::runtime_error);
}

TEST_F(Collection, GetCollectionSeesTheSameList)
{
    m_list->Set("v", 1);

    boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> again =
        static_cast<const PhotoUtil::ISerializer&>(*m_serializer).GetCollection("list");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Count(), 1u);
    m_serializer->GetCollection("list")->Set("v", 2);
    EXPECT_EQ(m_list->Count(), 2u);
}

} // namespace
