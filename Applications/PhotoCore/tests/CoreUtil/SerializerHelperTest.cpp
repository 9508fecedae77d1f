// The stored forms of crop boxes, faces and parameters that the serializer
// helper gives, and what it reads from incomplete data.
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BalanceLumaSettings.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "ParamCore/CropInfo.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::CoreUtil::SerializerHelper;
using Proc::Face;
using Testing::ChildNames;
using Testing::Without;

namespace {

boost::intrusive_ptr<PhotoUtil::ISerializer> Over(Core::Property& node)
{
    return PhotoUtil::SerializerProperty::Create(node);
}

Face::FaceItemBase Item(int seed)
{
    return Face::FaceItemBase({{seed, seed + 1}, {seed + 2, seed + 3}});
}

// A face with every feature filled and different.
Face FullFace()
{
    return Face(Face::Outline(Item(1)), Face::Eyebrows(Item(10), Item(20)), Face::Nose(Item(30), Item(40)),
                Face::Eyes(Face::Eye(Item(50), Face::Pupil(51, 52)), Face::Eye(Item(60), Face::Pupil(61, 62))),
                Face::Mouth(Item(70), Item(80)), Face::FramePoints({2, 3}, {90, 91}));
}

// The content of a group or object node written under the key.
Core::Property& In(Core::Property& node, const std::string& key)
{
    return node[key]["data"];
}

Core::Property Stored(const Face& face)
{
    Core::Property node("face");
    SerializerHelper::Serialize(Over(node), face);
    return node;
}

TEST(SerializerHelper, AFaceWithEmptyFeaturesWritesEveryPart)
{
    Core::Property node = Stored(Face());
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"OUTLINE", "EYEBROWS", "NOSE", "EYES", "MOUTH", "FRAME"}));
    EXPECT_EQ(In(node, "OUTLINE")["CONTOUR"].Count(), 0u);
    EXPECT_EQ(ChildNames(In(node, "EYEBROWS")), (std::vector<std::string>{"LEFT", "RIGHT"}));
    EXPECT_EQ(ChildNames(In(node, "NOSE")), (std::vector<std::string>{"VERTICAL", "HORIZONTAL"}));
    EXPECT_EQ(ChildNames(In(In(node, "EYES"), "LEFT")), (std::vector<std::string>{"CONTOUR", "PUPIL"}));
    EXPECT_EQ(Core::GetValue<int64_t>(In(In(In(node, "EYES"), "RIGHT"), "PUPIL")["X"]), -1);
    EXPECT_EQ(ChildNames(In(node, "MOUTH")), (std::vector<std::string>{"OUTER", "INNER"}));
    EXPECT_EQ(ChildNames(In(node, "FRAME")), (std::vector<std::string>{"TOP_LEFT", "BOTTOM_RIGHT"}));

    Face read = FullFace();
    SerializerHelper::Deserialize(Over(node), read);
    EXPECT_EQ(read, Face());
}

TEST(SerializerHelper, AFullFaceReadsBackWithItsFrame)
{
    Core::Property node = Stored(FullFace());
    EXPECT_EQ(Core::GetValue<int64_t>(In(node, "OUTLINE")["CONTOUR"][uint64_t(1)]["Y"]), 4);
    Face read;
    SerializerHelper::Deserialize(Over(node), read);
    EXPECT_EQ(read, FullFace());
    EXPECT_EQ(read.GetFramePoints(), FullFace().GetFramePoints());
}

// Parts missing from a face node: items read empty, the groups that hold them
// keep what the face held, and nothing is dereferenced that is not there.
struct MissingRow
{
    const char* name;
    std::function<Core::Property(const Core::Property&)> cut;
    std::function<void(const Face& read)> check;
};

class SerializerHelperMissingParts : public testing::TestWithParam<MissingRow>
{};

TEST_P(SerializerHelperMissingParts, ReadWithoutFailing)
{
    Core::Property node = GetParam().cut(Stored(Face()));
    Face read = FullFace();
    SerializerHelper::Deserialize(Over(node), read);
    GetParam().check(read);
}

// The node without one child of the group under the key.
Core::Property WithoutGrandchild(Core::Property node, const std::string& group, const std::string& key)
{
    In(node, group) = Without(In(node, group), {key});
    return node;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SerializerHelperMissingParts,
    testing::Values(MissingRow{"OutlineReadsEmpty", [](const Core::Property& n) { return Without(n, {"OUTLINE"}); },
                               [](const Face& f) {
                                   EXPECT_TRUE(f.GetOutline().IsEmpty());
                                   EXPECT_TRUE(f.GetNose().GetVertical().IsEmpty());
                               }},
                    MissingRow{"EyebrowsKeepTheirs", [](const Core::Property& n) { return Without(n, {"EYEBROWS"}); },
                               [](const Face& f) {
                                   EXPECT_EQ(f.GetEyebrows(), FullFace().GetEyebrows());
                                   EXPECT_TRUE(f.GetOutline().IsEmpty());
                               }},
                    MissingRow{"NoseKeepsItsOwn", [](const Core::Property& n) { return Without(n, {"NOSE"}); },
                               [](const Face& f) { EXPECT_EQ(f.GetNose(), FullFace().GetNose()); }},
                    MissingRow{"EyesKeepTheirs", [](const Core::Property& n) { return Without(n, {"EYES"}); },
                               [](const Face& f) { EXPECT_EQ(f.GetEyes(), FullFace().GetEyes()); }},
                    MissingRow{"MouthKeepsItsOwn", [](const Core::Property& n) { return Without(n, {"MOUTH"}); },
                               [](const Face& f) { EXPECT_EQ(f.GetMouth(), FullFace().GetMouth()); }},
                    MissingRow{"FrameKeepsItsOwn", [](const Core::Property& n) { return Without(n, {"FRAME"}); },
                               [](const Face& f) { EXPECT_EQ(f.GetFramePoints(), FullFace().GetFramePoints()); }},
                    MissingRow{"OneEyebrowReadsEmpty",
                               [](const Core::Property& n) { return WithoutGrandchild(n, "EYEBROWS", "LEFT"); },
                               [](const Face& f) {
                                   EXPECT_TRUE(f.GetEyebrows().GetLeft().IsEmpty());
                                   EXPECT_TRUE(f.GetEyebrows().GetRight().IsEmpty());
                               }},
                    MissingRow{"OneEyeKeepsItsOwn",
                               [](const Core::Property& n) { return WithoutGrandchild(n, "EYES", "RIGHT"); },
                               [](const Face& f) {
                                   EXPECT_EQ(f.GetEyes().GetRight(), FullFace().GetEyes().GetRight());
                                   EXPECT_EQ(f.GetEyes().GetLeft(), Face::Eye());
                               }},
                    // Inside a face an eye starts afresh, so its pupil is the default.
                    MissingRow{"APupilInsideAFaceIsTheDefault",
                               [](const Core::Property& n) {
                                   Core::Property cut(n);
                                   Core::Property& eye = In(In(cut, "EYES"), "LEFT");
                                   eye = Without(eye, {"PUPIL"});
                                   return cut;
                               },
                               [](const Face& f) { EXPECT_EQ(f.GetEyes().GetLeft().GetPupil(), Face::Pupil(-1, -1)); }},
                    MissingRow{"OneCornerKeepsItsOwn",
                               [](const Core::Property& n) { return WithoutGrandchild(n, "FRAME", "BOTTOM_RIGHT"); },
                               [](const Face& f) {
                                   EXPECT_EQ(f.GetFramePoints().first, Face::Point(0, 0));
                                   EXPECT_EQ(f.GetFramePoints().second, FullFace().GetFramePoints().second);
                               }}),
    Testing::RowName());

TEST(SerializerHelper, AnEyeWithoutAPupilKeepsItsPupil)
{
    Core::Property node("eye");
    SerializerHelper::Serialize(Over(node), Face::Eye(Item(5), Face::Pupil(7, 8)));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"CONTOUR", "PUPIL"}));
    node = Without(node, {"PUPIL"});
    Face::Eye eye(Item(100), Face::Pupil(3, 4));
    SerializerHelper::Deserialize(Over(node), eye);
    EXPECT_EQ(eye.GetContour(), Item(5));
    EXPECT_EQ(eye.GetPupil(), Face::Pupil(3, 4));

    Core::Property empty("eye");
    SerializerHelper::Deserialize(Over(empty), eye);
    EXPECT_TRUE(eye.IsEmpty());
    EXPECT_EQ(eye.GetPupil(), Face::Pupil(3, 4));
}

TEST(SerializerHelper, AContourPointWithoutXIsAtZero)
{
    Core::Property node("item");
    SerializerHelper::Serialize(Over(node), Item(5));
    node["CONTOUR"][uint64_t(0)] = Without(node["CONTOUR"][uint64_t(0)], {"X"});
    Face::FaceItemBase item;
    SerializerHelper::Deserialize(Over(node), item);
    EXPECT_EQ(item.GetContour(), (Face::Points{{0, 6}, {7, 8}}));

    Core::Property empty("item");
    SerializerHelper::Deserialize(Over(empty), item);
    EXPECT_TRUE(item.IsEmpty());
}

TEST(SerializerHelper, ACropNodeChangesOnlyTheEdgesItHolds)
{
    Core::Property node("crop");
    SerializerHelper::Serialize(Over(node), Proc::CropInfo(1, 2, 3, 4294967295u));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"LEFT", "RIGHT", "TOP", "BOTTOM"}));
    Proc::CropInfo crop;
    SerializerHelper::Deserialize(Over(node), crop);
    EXPECT_EQ(crop, Proc::CropInfo(1, 2, 3, 4294967295u));

    Core::Property left("crop");
    left.SetChild("LEFT", 9);
    SerializerHelper::Deserialize(Over(left), crop);
    EXPECT_EQ(crop, Proc::CropInfo(9, 2, 3, 4294967295u));
}

TEST(SerializerHelper, ParametersAreStoredByNameInNameOrder)
{
    Core::Property node("acid");
    SerializerHelper::SerializeSettingsReflection(Over(node), Proc::SettingsEffectAcid(4, 0.25));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"Radius", "Sigma"}));

    Core::Property luma("luma");
    SerializerHelper::SerializeSettingsReflection(Over(luma), Proc::SettingsEffectBalanceLuma(-5, 0, 0, true));
    EXPECT_EQ(luma["AutoContrast"].Type(), Core::PT_BOOL);
    EXPECT_EQ(luma["Shadows"].Type(), Core::PT_INT64);
    EXPECT_EQ(Core::GetValue<int64_t>(luma["Shadows"]), -5);

    Proc::SettingsEffectBalanceLuma read(1, 2, 3, false);
    luma = Without(luma, {"Highlights"});
    SerializerHelper::DeserializeSettingsReflection(Over(luma), read);
    EXPECT_EQ(read, Proc::SettingsEffectBalanceLuma(-5, 2, 0, true));
}

TEST(SerializerHelper, ParametersWithoutReflectionAreNeitherWrittenNorRead)
{
    const Testing::LogCapture log(google::GLOG_ERROR);
    Core::Property node("face");
    const Proc::SettingsEffectAutoGlareRemove glare;
    SerializerHelper::SerializeSettingsReflection(Over(node), glare);
    EXPECT_EQ(node.Count(), 0u);
    node.SetChild("Face", 1);
    Proc::SettingsEffectAutoGlareRemove read;
    SerializerHelper::DeserializeSettingsReflection(Over(node), read);
    EXPECT_EQ(read, glare);
    EXPECT_TRUE(log.Contains("No reflection of \"EFFECT_AUTO_GLARE_REMOVE\": its parameters are not stored"));
    EXPECT_TRUE(log.Contains("No reflection of \"EFFECT_AUTO_GLARE_REMOVE\": its parameters are not read"));
}

TEST(SerializerHelper, AnObjectAsTextForTheLog)
{
    const auto acid = PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(4, 0.5));
    const std::string text = SerializerHelper::SerializeToString(*acid);
    EXPECT_NE(text.find("\"implName\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Radius\""), std::string::npos) << text;
    EXPECT_NE(text.find("0.5"), std::string::npos) << text;
}

} // namespace
