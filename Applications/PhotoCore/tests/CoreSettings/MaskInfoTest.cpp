#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ChildNames;
using Initializer = PhotoCore::Blender::IBlender::Initializer;
using PhotoCore::MaskInfo;

namespace {

TEST(MaskInfo, DefaultStoresZeroEdgesAndABlenderWithoutPainter)
{
    const MaskInfo info;
    EXPECT_EQ(info.crop, Proc::CropInfo(0, 0, 0, 0));
    EXPECT_EQ(info.ex.painterSettings, nullptr);
    EXPECT_EQ(info.ex.blenderInitializer, Initializer());

    Core::Property node("mask");
    info.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"Left", "Right", "Top", "Bottom", "InfoEx"}));
    for (const char* edge : {"Left", "Right", "Top", "Bottom"})
        EXPECT_EQ(Core::GetValue<int64_t>(node[edge]), 0) << edge;
    EXPECT_EQ(node["InfoEx"]["name"].GetString(), "");
    const Core::Property& infoEx = node["InfoEx"]["data"];
    EXPECT_EQ(ChildNames(infoEx), std::vector<std::string>{"Blender"});
    EXPECT_EQ(Core::GetValue<int64_t>(infoEx["Blender"]["data"]["keyBlenderSettingsMaskType"]), 0);
}

TEST(MaskInfo, EdgesAndBlenderRoundTripAndTheEmptyBoxKeepsAll32Bits)
{
    const MaskInfo written(Proc::CropInfo(4294967295u, 0, 4294967295u, 0),
                           MaskInfo::MaskInfoEx(Initializer(Initializer::InsertAlpha, Proc::Color(1, 2, 3, 4), true)));
    Core::Property node("mask");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    MaskInfo read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.crop, Proc::CropInfo(4294967295u, 0, 4294967295u, 0));
    EXPECT_EQ(read.ex.blenderInitializer, written.ex.blenderInitializer);
}

TEST(MaskInfo, CopiesShareThePainterSettings)
{
    const boost::intrusive_ptr<const PhotoCore::ISettingsPainter> painter = PhotoCore::SettingsPainter::Create();
    const MaskInfo info(Proc::CropInfo(0, 8, 0, 8), MaskInfo::MaskInfoEx(painter, Initializer()));
    EXPECT_EQ(painter->GetRefCount(), 2u);
    MaskInfo copy(info);
    EXPECT_EQ(copy.ex.painterSettings.get(), painter.get());
    EXPECT_EQ(painter->GetRefCount(), 3u);
    MaskInfo assigned;
    assigned = info;
    EXPECT_EQ(painter->GetRefCount(), 4u);
    const MaskInfo moved(std::move(copy));
    EXPECT_EQ(painter->GetRefCount(), 4u);
    EXPECT_EQ(moved.ex.painterSettings.get(), painter.get());
}

TEST(MaskInfo, APainterIsStoredUnderItsClassAndANodeWithoutOneKeepsTheHeldPainter)
{
    const boost::intrusive_ptr<PhotoCore::ISettingsPainter> painter = PhotoCore::SettingsPainter::Create();
    painter->SetDrawingToolName("Brush");
    MaskInfo info(Proc::CropInfo(1, 2, 3, 4), MaskInfo::MaskInfoEx(painter, Initializer()));
    Core::Property node("mask");
    info.Serialize(PhotoUtil::SerializerProperty::Create(node));
    const Core::Property& stored = node["InfoEx"]["data"]["Painter"];
    EXPECT_EQ(stored["name"].GetString(), "typePaintEmpty");
    EXPECT_EQ(stored["data"]["keySettingsPainterDrawingTool"].GetString(), "Brush");

    Core::Property withoutPainter("mask");
    MaskInfo().Serialize(PhotoUtil::SerializerProperty::Create(withoutPainter));
    info.Deserialize(PhotoUtil::SerializerProperty::Create(withoutPainter));
    EXPECT_EQ(info.ex.painterSettings.get(), painter.get());
    EXPECT_EQ(info.crop, Proc::CropInfo(0, 0, 0, 0));
}

TEST(MaskInfo, APainterOfAnUnknownClassFailsTheReadAndKeepsThePainterHeld)
{
    const boost::intrusive_ptr<const PhotoCore::ISettingsPainter> painter = PhotoCore::SettingsPainter::Create();
    MaskInfo info(Proc::CropInfo(1, 2, 3, 4), MaskInfo::MaskInfoEx(painter, Initializer()));
    Core::Property node("mask");
    node.SetChild("Left", 7);
    Core::Property& infoEx = node.SetChild("InfoEx").SetChild("data");
    Core::Property& stored = infoEx.SetChild("Painter");
    stored.SetChild("name", std::string("typePaintNothing"));
    stored.SetChild("data").SetChild("keySettingsCoreMode", std::string("x"));
    EXPECT_THROW(info.Deserialize(PhotoUtil::SerializerProperty::Create(node)), PhotoCore::PhotoCoreException);
    EXPECT_EQ(info.crop.left, 7u);
    EXPECT_EQ(info.ex.painterSettings.get(), painter.get());
}

} // namespace
