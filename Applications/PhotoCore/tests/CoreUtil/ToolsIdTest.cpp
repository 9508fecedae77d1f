// Tool ids: numbers and names both ways, the preserve-on-undo flag, and the
// stored form by name.
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::ToolsId;
using Testing::ChildNames;

namespace {

struct NameRow
{
    const char* name;
    IToolsId::Value tool;
    std::string text;
};

class ToolNames : public testing::TestWithParam<NameRow>
{};

TEST_P(ToolNames, NameTheToolBothWays)
{
    EXPECT_EQ(IToolsId::GetToolName(GetParam().tool), GetParam().text);
    EXPECT_EQ(IToolsId::GetToolID(GetParam().text), GetParam().tool);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, ToolNames,
    testing::Values(NameRow{"None", IToolsId::NONE, "NONE"}, NameRow{"Adjust", IToolsId::ADJUST, "ADJUST"},
                    NameRow{"AutoRestorer", IToolsId::AUTO_RESTORER, "AUTO_RESTORER"},
                    NameRow{"Effects", IToolsId::EFFECTS, "EFFECTS"},
                    NameRow{"CopyPaste", IToolsId::COPYPASTE, "COPYPASTE"},
                    NameRow{"ObjectErase", IToolsId::OBJECT_ERASE, "OBJECT_ERASE"},
                    NameRow{"BackgroundErase", IToolsId::BACKGROUND_ERASE, "BACKGROUND_ERASE"},
                    NameRow{"Text", IToolsId::TEXT, "TEXT"}, NameRow{"Science", IToolsId::SCIENCE, "SCIENCE"},
                    NameRow{"Retouch", IToolsId::RETOUCH, "RETOUCH"},
                    NameRow{"TransformCropWithoutUnderscore", IToolsId::TRANSFORM_CROP, "TRANSFORMCROP"},
                    NameRow{"Stub", IToolsId::STUB, "STUB"}),
    Testing::RowName());

TEST(ToolNames, UnknownNamesAndNumbersMeanNoTool)
{
    for (const std::string name : {"", "transformcrop", "TRANSFORM_CROP", "ADJUST ", "Adjust"})
        EXPECT_EQ(IToolsId::GetToolID(name), IToolsId::NONE) << name;
    EXPECT_EQ(&IToolsId::GetToolName(static_cast<IToolsId::Value>(11)), &IToolsId::GetToolName(IToolsId::NONE));
    EXPECT_EQ(IToolsId::GetToolName(static_cast<IToolsId::Value>(-2)), "NONE");
}

TEST(ToolsIdValue, ANewToolResetsTheFlagAndAnotherIdCopiesBoth)
{
    ToolsId id(IToolsId::TEXT);
    EXPECT_EQ(id.GetCurrentToolID(), IToolsId::TEXT);
    EXPECT_TRUE(id.GetPreserveToolIdOnUndo());
    id.SetPreserveToolIdOnUndo(false);
    id.SetCurrentTool(IToolsId::RETOUCH);
    EXPECT_EQ(id.GetCurrentToolID(), IToolsId::RETOUCH);
    EXPECT_TRUE(id.GetPreserveToolIdOnUndo());

    ToolsId other(IToolsId::ADJUST);
    other.SetPreserveToolIdOnUndo(false);
    id.SetCurrentTool(other);
    EXPECT_EQ(id.GetCurrentToolID(), IToolsId::ADJUST);
    EXPECT_FALSE(id.GetPreserveToolIdOnUndo());
    EXPECT_EQ(ToolsId().GetCurrentToolID(), IToolsId::NONE);
}

/// Opens the stored form to the test.
class StoredToolsId : public ToolsId
{
public:
    using ToolsId::Deserialize;
    using ToolsId::Serialize;
    using ToolsId::ToolsId;
};

struct WriteRow
{
    const char* name;
    std::function<StoredToolsId()> make;
    std::vector<std::string> keys;
    std::string toolName;
};

class ToolsIdWrite : public testing::TestWithParam<WriteRow>
{};

TEST_P(ToolsIdWrite, StoresTheNameAndAFalseFlagOnly)
{
    Core::Property node("tool");
    GetParam().make().Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), GetParam().keys);
    EXPECT_EQ(node["ToolName"].GetString(), GetParam().toolName);
    if (node.ChildExists("PreserveToolId")) {
        EXPECT_FALSE(Core::GetValue<bool>(node["PreserveToolId"]));
    }
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, ToolsIdWrite,
                         testing::Values(WriteRow{"DefaultFlag",
                                                  [] { return StoredToolsId(IToolsId::TRANSFORM_CROP); },
                                                  {"ToolName"},
                                                  "TRANSFORMCROP"},
                                         WriteRow{"FalseFlag",
                                                  [] {
                                                      StoredToolsId id(IToolsId::TRANSFORM_CROP);
                                                      id.SetPreserveToolIdOnUndo(false);
                                                      return id;
                                                  },
                                                  {"ToolName", "PreserveToolId"},
                                                  "TRANSFORMCROP"},
                                         WriteRow{"NumberOfNoToolIsStoredAsNone",
                                                  [] { return StoredToolsId(static_cast<IToolsId::Value>(42)); },
                                                  {"ToolName"},
                                                  "NONE"}),
                         Testing::RowName());

struct ReadRow
{
    const char* name;
    std::function<void(Core::Property&)> store;
    IToolsId::Value tool;
    bool preserve;
};

class ToolsIdRead : public testing::TestWithParam<ReadRow>
{};

TEST_P(ToolsIdRead, ReadsTheToolByName)
{
    Core::Property node("tool");
    GetParam().store(node);
    StoredToolsId id(IToolsId::EFFECTS);
    id.SetPreserveToolIdOnUndo(false);
    id.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(id.GetCurrentToolID(), GetParam().tool);
    EXPECT_EQ(id.GetPreserveToolIdOnUndo(), GetParam().preserve);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, ToolsIdRead,
    testing::Values(ReadRow{"NameAndFlag",
                            [](Core::Property& n) {
                                n.SetChild("ToolName", std::string("TRANSFORMCROP"));
                                n.SetChild("PreserveToolId", true);
                            },
                            IToolsId::TRANSFORM_CROP, true},
                    // Without the flag the object keeps its own.
                    ReadRow{"NameOnly", [](Core::Property& n) { n.SetChild("ToolName", std::string("TEXT")); },
                            IToolsId::TEXT, false},
                    ReadRow{"OtherCase",
                            [](Core::Property& n) { n.SetChild("ToolName", std::string("transformcrop")); },
                            IToolsId::NONE, false},
                    ReadRow{"MissingName", [](Core::Property&) {}, IToolsId::NONE, false}),
    Testing::RowName());

TEST(ToolsIdStoredForm, FalseFlagReadsBack)
{
    StoredToolsId written(IToolsId::TRANSFORM_CROP);
    written.SetPreserveToolIdOnUndo(false);
    Core::Property node("tool");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    StoredToolsId read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.GetCurrentToolID(), IToolsId::TRANSFORM_CROP);
    EXPECT_FALSE(read.GetPreserveToolIdOnUndo());
}

} // namespace
