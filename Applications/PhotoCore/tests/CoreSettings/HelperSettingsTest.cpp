#include "Applications/PhotoCore/CoreSettings/HelperSettings.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "MediaKinds/DataVideoFF.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::HelperSettings;
using Testing::ChildNames;

namespace {

TEST(HelperSettings, DefaultsWriteNoneForEveryUnsetNumber)
{
    Core::Property node("helper");
    HelperSettings().Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"keyEffectSettingsHelperUndoSet", "tagEffectSettingsHelperFrameIndex",
                                        "tagEffectSettingsHelperApplyMode", "tagEffectSettingsHelperMaxWidth",
                                        "tagEffectSettingsHelperMaxHeight"}));
    EXPECT_FALSE(Core::GetValue<bool>(node["keyEffectSettingsHelperUndoSet"]));
    EXPECT_EQ(Core::GetValue<int64_t>(node["tagEffectSettingsHelperFrameIndex"]), 4294967295);
    EXPECT_EQ(Core::GetValue<int64_t>(node["tagEffectSettingsHelperApplyMode"]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(node["tagEffectSettingsHelperMaxWidth"]), 4294967295);
    EXPECT_EQ(Core::GetValue<int64_t>(node["tagEffectSettingsHelperMaxHeight"]), 4294967295);
}

struct ReadRow
{
    const char* name;
    std::function<void(HelperSettings&)> write;
    std::function<void(Core::Property&)> edit;
    std::function<void(const HelperSettings&)> check;
};

class HelperSettingsRead : public testing::TestWithParam<ReadRow>
{};

TEST_P(HelperSettingsRead, ReadsWhatTheNodeHolds)
{
    HelperSettings written;
    GetParam().write(written);
    Core::Property node("helper");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    GetParam().edit(node);
    HelperSettings read;
    read.SetUndoSet(true);
    read.SetFrameIndex(2);
    read.SetMaxWidth(640);
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    GetParam().check(read);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, HelperSettingsRead,
    testing::Values(ReadRow{"ApplyModeBitsRoundTrip",
                            [](HelperSettings& h) {
                                h.SetApplyMode(HelperSettings::APPLY_KEEP_MASK | HelperSettings::APPLY_UNDO_STEP);
                                h.SetMaxHeight(480);
                            },
                            [](Core::Property& n) {
                                EXPECT_EQ(Core::GetValue<int64_t>(n["tagEffectSettingsHelperApplyMode"]), 36);
                            },
                            [](const HelperSettings& h) {
                                EXPECT_EQ(h.GetApplyMode(), 36);
                                EXPECT_FALSE(h.GetUndoSet());
                                EXPECT_EQ(h.GetFrameIndex(), 4294967295u);
                                EXPECT_EQ(h.GetMaxWidth(), 4294967295u);
                                EXPECT_EQ(h.GetMaxHeight(), 480u);
                            }},
                    ReadRow{"OnlyTheApplyModeChangesOnlyIt", [](HelperSettings&) {},
                            [](Core::Property& n) {
                                n = Core::Property("helper");
                                n.SetChild("tagEffectSettingsHelperApplyMode", 18);
                            },
                            [](const HelperSettings& h) {
                                EXPECT_EQ(h.GetApplyMode(), 18);
                                EXPECT_TRUE(h.GetUndoSet());
                                EXPECT_EQ(h.GetFrameIndex(), 2u);
                                EXPECT_EQ(h.GetMaxWidth(), 640u);
                                EXPECT_EQ(h.GetMaxHeight(), 4294967295u);
                            }},
                    // A negative mode (all bits) survives as its 32 bits.
                    ReadRow{"AllBitsOfTheMode", [](HelperSettings& h) { h.SetApplyMode(-1); }, [](Core::Property&) {},
                            [](const HelperSettings& h) { EXPECT_EQ(h.GetApplyMode(), -1); }}),
    Testing::RowName());

TEST(HelperSettings, ACopySharesTheSelectionAndReadingLeavesItAlone)
{
    const boost::intrusive_ptr<Proc::IDataVideo> mask = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, Conf::FrameInfo(4, 4));
    HelperSettings helper;
    helper.SetSelection(mask);
    helper.SetSelectionInfo(PhotoCore::MaskInfo(Proc::CropInfo(0, 4, 0, 4), PhotoCore::MaskInfo::MaskInfoEx()));
    const HelperSettings copy(helper);
    EXPECT_EQ(copy.GetSelection().get(), mask.get());
    EXPECT_EQ(copy.GetSelectionInfo().crop, Proc::CropInfo(0, 4, 0, 4));

    Core::Property node("helper");
    HelperSettings().Serialize(PhotoUtil::SerializerProperty::Create(node));
    helper.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(helper.GetSelection().get(), mask.get());
    EXPECT_EQ(helper.GetSelectionInfo().crop, Proc::CropInfo(0, 4, 0, 4));
}

} // namespace
