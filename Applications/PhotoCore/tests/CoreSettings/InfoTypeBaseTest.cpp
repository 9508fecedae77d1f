#include "Applications/PhotoCore/CoreSettings/InfoTypeBase.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::InfoTypeBase;
using PhotoCore::IToolsId;
using Testing::ChildNames;

namespace {

Core::Property Written(const InfoTypeBase& info)
{
    Core::Property node("info");
    info.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

TEST(InfoTypeBase, ADefaultWritesOnlyItsEmptyPresetId)
{
    const Core::Property node = Written(InfoTypeBase());
    EXPECT_EQ(ChildNames(node), std::vector<std::string>{"PresetID"});
    EXPECT_EQ(node["PresetID"].GetString(), "");
}

TEST(InfoTypeBase, WritesChangedFieldsInTheirOrderAndTheToolByName)
{
    InfoTypeBase info;
    info.presetId = "heart";
    info.changeType = 2;
    info.zValue = 0.00002;
    info.toolId = IToolsId::TRANSFORM_CROP;
    info.saved = true;
    info.visible = false;
    info.index = 3;
    Core::Property node = Written(info);
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"Index", "Visible", "Saved", "InfoTypeBaseToolName", "ZValue",
                                                          "ChangeType", "PresetID"}));
    EXPECT_EQ(node["InfoTypeBaseToolName"].GetString(), "TRANSFORMCROP");
    EXPECT_EQ(Core::GetValue<int64_t>(node["ChangeType"]), 2);

    InfoTypeBase read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.index, 3);
    EXPECT_FALSE(read.visible);
    EXPECT_TRUE(read.saved);
    EXPECT_EQ(read.toolId, IToolsId::TRANSFORM_CROP);
    EXPECT_EQ(read.changeType, 2);
    EXPECT_EQ(read, info);
}

TEST(InfoTypeBase, AZValueWithinTheToleranceIsNotWritten)
{
    InfoTypeBase info;
    info.zValue = -0.00001;
    EXPECT_EQ(ChildNames(Written(info)), std::vector<std::string>{"PresetID"});
}

TEST(InfoTypeBase, MissingKeysKeepTheFieldsAndAnUnknownToolNameIsNoTool)
{
    InfoTypeBase info;
    info.index = 7;
    info.toolId = IToolsId::TEXT;
    info.presetId = "kept";
    Core::Property empty("info");
    info.Deserialize(PhotoUtil::SerializerProperty::Create(empty));
    EXPECT_EQ(info.index, 7);
    EXPECT_EQ(info.toolId, IToolsId::TEXT);
    EXPECT_EQ(info.presetId, "kept");

    Core::Property unknown("info");
    unknown.SetChild("InfoTypeBaseToolName", std::string("text"));
    info.Deserialize(PhotoUtil::SerializerProperty::Create(unknown));
    EXPECT_EQ(info.toolId, IToolsId::NONE);
}

TEST(InfoTypeBase, ResetKeepsTheChangeType)
{
    InfoTypeBase info;
    info.index = 4;
    info.visible = false;
    info.saved = true;
    info.zValue = 3;
    info.toolId = IToolsId::TEXT;
    info.presetId = "p";
    info.changeType = 2;
    info.Reset();
    EXPECT_EQ(info.index, -1);
    EXPECT_TRUE(info.visible);
    EXPECT_FALSE(info.saved);
    EXPECT_EQ(info.zValue, 0.0);
    EXPECT_EQ(info.toolId, IToolsId::NONE);
    EXPECT_EQ(info.presetId, "");
    EXPECT_EQ(info.changeType, 2);
}

TEST(InfoTypeBase, EqualityIgnoresIndexToolChangeTypeAndSavedFlag)
{
    InfoTypeBase a;
    InfoTypeBase b;
    b.index = 9;
    b.toolId = IToolsId::ADJUST;
    b.changeType = 5;
    b.saved = true;
    b.zValue = 0.00001;
    EXPECT_EQ(a, b);
    b.zValue = 0.00002;
    EXPECT_NE(a, b);
    b.zValue = 0;
    b.visible = false;
    EXPECT_NE(a, b);
    b.visible = true;
    b.presetId = "x";
    EXPECT_NE(a, b);
}

} // namespace
