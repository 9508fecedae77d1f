// The blender record: its default, comparison, chaining and stored form.
#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using Initializer = PhotoCore::Blender::IBlender::Initializer;

namespace {

void ExpectFields(const Initializer& record, int32_t maskType, Proc::Color color, int opacity, int rangeMin,
                  int rangeMax, bool honestAlpha)
{
    EXPECT_EQ(record.maskType, maskType);
    EXPECT_EQ(record.color, color);
    EXPECT_EQ(record.opacity, opacity);
    EXPECT_EQ(record.rangeMin, rangeMin);
    EXPECT_EQ(record.rangeMax, rangeMax);
    EXPECT_EQ(record.honestAlpha, honestAlpha);
}

TEST(BlenderInitializer, DefaultIsAnOpaqueBlackPaletteBlenderOverTheWholeRange)
{
    ExpectFields(Initializer(), Initializer::Palette, Proc::Color(0, 0, 0, 255), 255, 0, 255, false);
    EXPECT_EQ(Initializer(), Initializer(Initializer::Palette, Proc::Color::Black(0), false));
}

TEST(BlenderInitializer, SettersChainOnAFreshRecordAndMayInvertTheRange)
{
    const Initializer record = Initializer(Initializer::Frame, Proc::Color::White(), false)
                                   .SetOpacity(166)
                                   .SetRangeMin(255)
                                   .SetRangeMax(0)
                                   .SetHonestAlpha(true);
    ExpectFields(record, Initializer::Frame, Proc::Color(255, 255, 255, 255), 166, 255, 0, true);
}

struct DifferenceRow
{
    const char* name;
    std::function<void(Initializer&)> change;
};

class BlenderInitializerDifference : public testing::TestWithParam<DifferenceRow>
{};

TEST_P(BlenderInitializerDifference, MakesRecordsUnequal)
{
    Initializer changed;
    GetParam().change(changed);
    EXPECT_NE(changed, Initializer());
    EXPECT_FALSE(changed == Initializer());
    const Initializer copy(changed);
    EXPECT_EQ(copy, changed);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, BlenderInitializerDifference,
    testing::Values(DifferenceRow{"MaskType", [](Initializer& r) { r.maskType = Initializer::InsertAlpha; }},
                    DifferenceRow{"ColourAlpha", [](Initializer& r) { r.color = Proc::Color(0, 0, 0, 254); }},
                    DifferenceRow{"Opacity", [](Initializer& r) { r.SetOpacity(254); }},
                    DifferenceRow{"RangeMin", [](Initializer& r) { r.SetRangeMin(1); }},
                    DifferenceRow{"RangeMax", [](Initializer& r) { r.SetRangeMax(254); }},
                    DifferenceRow{"HonestAlpha", [](Initializer& r) { r.SetHonestAlpha(true); }}),
    Testing::RowName());

TEST(BlenderInitializer, RoundTripGivesAnEqualRecordUnderTheStoredKeys)
{
    const Initializer written =
        Initializer(Initializer::Frame, Proc::Color(1, 2, 3, 4), true).SetOpacity(7).SetRangeMin(8).SetRangeMax(9);
    Core::Property node("blender");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    // Stored files spell the flag's key with an R after "Mask".
    ASSERT_TRUE(node.ChildExists("keyBlenderSettingsMaskRHonestAlpha"));
    EXPECT_TRUE(Core::GetValue<bool>(node["keyBlenderSettingsMaskRHonestAlpha"]));
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyBlenderSettingsMaskColor"]), 0x04030201);
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyBlenderSettingsMaskType"]), 1);

    Initializer read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read, written);
}

struct ReadRow
{
    const char* name;
    std::function<void(Core::Property&)> store;
    std::function<void(const Initializer&)> check;
};

class BlenderInitializerRead : public testing::TestWithParam<ReadRow>
{};

TEST_P(BlenderInitializerRead, TakesWhatIsStored)
{
    Core::Property node("blender");
    GetParam().store(node);
    Initializer record = Initializer(Initializer::InsertAlpha, Proc::Color(9, 9, 9, 9), true).SetOpacity(5);
    record.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    GetParam().check(record);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, BlenderInitializerRead,
    testing::Values(
        ReadRow{"EmptyNodeChangesNothing", [](Core::Property&) {},
                [](const Initializer& r) {
                    ExpectFields(r, Initializer::InsertAlpha, Proc::Color(9, 9, 9, 9), 5, 0, 255, true);
                }},
        ReadRow{"OnlyTheOpacity", [](Core::Property& n) { n.SetChild("keyBlenderSettingsMaskOpacity", 200); },
                [](const Initializer& r) {
                    ExpectFields(r, Initializer::InsertAlpha, Proc::Color(9, 9, 9, 9), 200, 0, 255, true);
                }},
        // The byte fields keep the low eight bits of what is stored.
        ReadRow{"OpacityAbove255KeepsItsLowByte",
                [](Core::Property& n) { n.SetChild("keyBlenderSettingsMaskOpacity", 300); },
                [](const Initializer& r) { EXPECT_EQ(r.opacity, 44); }},
        ReadRow{"RangeMax256ReadsAs0", [](Core::Property& n) { n.SetChild("keyBlenderSettingsMaskRangeMax", 256); },
                [](const Initializer& r) { EXPECT_EQ(r.rangeMax, 0); }},
        ReadRow{"ColourFromItsRgbaWord",
                [](Core::Property& n) { n.SetChild("keyBlenderSettingsMaskColor", int64_t(0xFF0000FF)); },
                [](const Initializer& r) { EXPECT_EQ(r.color, Proc::Color(255, 0, 0, 255)); }},
        // No check on read: the factory refuses a type it has no blender for.
        ReadRow{"UnknownMaskTypeIsKept", [](Core::Property& n) { n.SetChild("keyBlenderSettingsMaskType", 7); },
                [](const Initializer& r) { EXPECT_EQ(static_cast<int32_t>(r.maskType), 7); }}),
    Testing::RowName());

} // namespace
