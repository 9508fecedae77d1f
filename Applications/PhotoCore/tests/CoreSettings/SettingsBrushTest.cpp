#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::SettingsBrush;

namespace {

TEST(SettingsBrush, ANewBrushPaintsTheDefaultIndexAndWritesSmoothFirst)
{
    const SettingsBrush brush;
    EXPECT_EQ(brush.GetIndex(), 90);
    EXPECT_EQ(brush.GetSize(), 0u);
    EXPECT_EQ(brush.GetSmooth(), 0u);
    EXPECT_EQ(brush, SettingsBrush());

    Core::Property node("brush");
    brush.Serialize(PhotoUtil::SerializerProperty::Create(node));
    ASSERT_EQ(node.Count(), 3u);
    EXPECT_EQ(node[uint64_t(0)].Name(), "brushSmooth");
    EXPECT_EQ(node[uint64_t(1)].Name(), "brushIndex");
    EXPECT_EQ(node[uint64_t(2)].Name(), "brushSize");
}

TEST(SettingsBrush, IsStoredAsAChildOfItsClassAndReadsBackEqual)
{
    SettingsBrush brush;
    brush.SetIndex(-3);
    brush.SetSize(4294967295u);
    brush.SetSmooth(12);
    Core::Property root("state");
    PhotoUtil::SerializerProperty::Create(root)->Set("BrushSettings", brush);
    EXPECT_EQ(root["BrushSettings"]["name"].GetString(), "typeBrush");

    SettingsBrush read;
    ASSERT_TRUE(PhotoUtil::SerializerProperty::Create(root)->Get("BrushSettings", read));
    EXPECT_EQ(read, brush);
    EXPECT_EQ(read.GetIndex(), -3);
    EXPECT_EQ(read.GetSize(), 4294967295u);
}

TEST(SettingsBrush, AMissingKeyKeepsItsFieldAndEveryFieldCounts)
{
    SettingsBrush brush;
    brush.SetIndex(91);
    brush.SetSmooth(5);
    Core::Property node("brush");
    node.SetChild("brushSize", 40);
    brush.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(brush.GetSize(), 40u);
    EXPECT_EQ(brush.GetIndex(), 91);
    EXPECT_EQ(brush.GetSmooth(), 5u);

    SettingsBrush other(brush);
    EXPECT_EQ(other, brush);
    other.SetSmooth(6);
    EXPECT_NE(other, brush);
    other = brush;
    other.SetIndex(90);
    EXPECT_NE(other, brush);
}

} // namespace
