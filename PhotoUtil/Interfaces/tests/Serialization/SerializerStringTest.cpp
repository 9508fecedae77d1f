// The string serializer: when it reads, when it writes, what it leaves alone.
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "SerializableTestTypes.h"
#include "XylIO/DataInputString.h"
#include "XylIO/JsonException.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Orvane;
using Orvane::Testing::TestPoint;

namespace {

/// The top-level members of a JSON text.
Core::Property TopLevel(const std::string& text)
{
    Core::Property root;
    Core::PropertySerializer::Deserialize(root, Core::DataInputString::Create(&text), false);
    return root;
}

TEST(SerializerString, EmptyStringIsWrittenAtTheLastReleaseAndReadsBack)
{
    std::string text;
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> writer = PhotoUtil::SerializerString::Create(text);
        writer->Set("schemaVersion", 0);
        boost::intrusive_ptr<PhotoUtil::ISerializer> extra = writer;
        writer.reset();
        EXPECT_TRUE(text.empty()) << "written before the last release";
    }
    ASSERT_FALSE(text.empty());

    const std::string& stored = text;
    EXPECT_EQ(PhotoUtil::SerializerString::Create(stored)->Get("schemaVersion", -1), 0);
}

TEST(SerializerString, TextHasTheSingleTopLevelKeyData)
{
    std::string text;
    PhotoUtil::SerializerString::Create(text)->Set("k", 1);

    const Core::Property top = TopLevel(text);
    ASSERT_EQ(top.Count(), 1u);
    EXPECT_EQ(top.begin()->Name(), "data");
}

TEST(SerializerString, NonEmptyStringIsReadAndNeverChanged)
{
    std::string text = R"({"data":{"a":1}})";
    const std::string original = text;
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerString::Create(text);
        EXPECT_EQ(serializer->Get("a", 0), 1);
        serializer->Set("b", 2);
    }
    EXPECT_EQ(text, original);
}

TEST(SerializerString, ConstFormNeverWritesBack)
{
    const std::string text = R"({"data":{"a":1}})";
    const std::string original = text;
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerString::Create(text);
        serializer->Set("b", 2);
        serializer->CreateCollection("l")->Add()->Set("c", 3);
    }
    EXPECT_EQ(text, original);
}

TEST(SerializerString, StringEmptiedWhileTheSerializerLivesIsWritten)
{
    std::string text = R"({"data":{"a":1}})";
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerString::Create(text);
        text.clear();
        serializer->Set("b", 2);
    }
    const std::string& stored = text;
    boost::intrusive_ptr<PhotoUtil::ISerializer> reader = PhotoUtil::SerializerString::Create(stored);
    EXPECT_EQ(reader->Get("a", 0), 1);
    EXPECT_EQ(reader->Get("b", 0), 2);
}

TEST(SerializerString, ObjectReadBackThroughTheConstFormIsNamedByItsClassId)
{
    std::string text;
    PhotoUtil::SerializerString::Create(text)->Set("point", TestPoint(1, 2));

    const std::string& stored = text;
    boost::intrusive_ptr<const PhotoUtil::ISerializer> reader = PhotoUtil::SerializerString::Create(stored);
    boost::intrusive_ptr<const PhotoUtil::ISerializer> child = reader->GetChild("point");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetName(), "TestPoint");
    EXPECT_EQ(child->Get("y", 0), 2);
}

TEST(SerializerString, ConfigurationTextIsReadWithoutNavigatingIntoItsRoot)
{
    const std::string text = R"({"config":{"schemaVersion":0,"groups":[{"name":"g","enabled":true}]}})";
    boost::intrusive_ptr<PhotoUtil::ISerializer> reader = PhotoUtil::SerializerString::Create(text);

    EXPECT_EQ(reader->Get("schemaVersion", -1), 0);
    boost::intrusive_ptr<PhotoUtil::ISerializerCollection> groups = reader->GetCollection("groups");
    ASSERT_NE(groups, nullptr);
    ASSERT_EQ(groups->Count(), 1u);
    EXPECT_EQ(groups->GetItem(0)->GetName(), "g");
    EXPECT_TRUE(groups->GetItem(0)->Get("enabled", false));
}

TEST(SerializerString, MalformedTextFailsCreateAndLeavesTheStringAlone)
{
    std::string broken = R"({"data":{"a":)";
    const std::string original = broken;
    EXPECT_THROW(PhotoUtil::SerializerString::Create(broken), Core::JsonException);
    EXPECT_EQ(broken, original);
    const std::string& constBroken = broken;
    EXPECT_THROW(PhotoUtil::SerializerString::Create(constBroken), Core::JsonException);
}

} // namespace
