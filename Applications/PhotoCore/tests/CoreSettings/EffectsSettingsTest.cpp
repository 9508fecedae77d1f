// Effect lists and their packages: ownership of effects on copy, equality,
// the reset tests and the stored form.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/SpecialApplyHandlers.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::EffectsSettings;
using PhotoCore::EffectsSettingsPackage;
using PhotoCore::IEffectSettings;
using Testing::ChildNames;

namespace {

boost::intrusive_ptr<IEffectSettings> Acid(int radius)
{
    return PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(radius, 0.5));
}

int RadiusOf(const IEffectSettings& effect)
{
    return dynamic_cast<const Proc::SettingsEffectAcid&>(effect.GetEffectSettings()).GetRadius();
}

boost::intrusive_ptr<IEffectSettings> Blender(int strength)
{
    PhotoCore::SettingsEffectMaskBlender blender;
    blender.SetForegroundEffect(Acid(3));
    blender.SetBlendingStrength(strength);
    return PhotoCore::EffectsPackageWithBrushSettings::Create(blender);
}

TEST(EffectsSettings, ACopyHoldsNewEffectsEqualToTheSource)
{
    EffectsSettings source;
    source.Effects() = {Acid(1), Acid(2), PhotoCore::CharcoalSettings::CreateBase()};
    source.SetWaitApply(false);
    source.PackageSettings().SetPackageName("valEffectSettingsPackageNameEffects");

    const EffectsSettings copy(source);
    ASSERT_EQ(copy.Effects().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy.Effects()[i].get(), source.Effects()[i].get()) << i;
        EXPECT_EQ(*copy.Effects()[i], *source.Effects()[i]) << i;
    }
    EXPECT_FALSE(copy.GetWaitApply());
    EXPECT_EQ(copy, source);

    EffectsSettings assigned;
    assigned = source;
    dynamic_cast<Proc::SettingsEffectAcid&>(assigned.Effects()[0]->GetEffectSettingsRef()).SetRadius(9);
    EXPECT_EQ(RadiusOf(*source.Effects()[0]), 1);
    EXPECT_NE(assigned, source);

    assigned = assigned; // NOLINT: assigning to itself keeps the effects
    EXPECT_EQ(RadiusOf(*assigned.Effects()[0]), 9);
}

TEST(EffectsSettings, ConstViewsShareButSettingConstClones)
{
    EffectsSettings list(Acid(4));
    ASSERT_EQ(list.Effects().size(), 1u);
    const EffectsSettings::ConstEffectList view = list.EffectsConst();
    ASSERT_EQ(view.size(), 1u);
    EXPECT_EQ(view[0].get(), list.Effects()[0].get());

    const boost::intrusive_ptr<const IEffectSettings> given = Acid(5);
    list.SetEffectsConst({given, given});
    ASSERT_EQ(list.Effects().size(), 2u);
    EXPECT_NE(list.Effects()[0].get(), given.get());
    EXPECT_NE(list.Effects()[0].get(), list.Effects()[1].get());
    EXPECT_EQ(RadiusOf(*list.Effects()[1]), 5);

    EXPECT_TRUE(EffectsSettings(boost::intrusive_ptr<const IEffectSettings>()).Effects().empty());
}

struct EqualityRow
{
    const char* name;
    std::function<void(EffectsSettings&)> change;
    bool equal;
};

class EffectsSettingsEquality : public testing::TestWithParam<EqualityRow>
{};

TEST_P(EffectsSettingsEquality, ComparesPackageNamesIndexAndEffects)
{
    EffectsSettings a(Acid(1));
    EffectsSettings b(a);
    GetParam().change(b);
    EXPECT_EQ(a == b, GetParam().equal);
    EXPECT_EQ(a != b, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, EffectsSettingsEquality,
    testing::Values(
        EqualityRow{"PresetGroupIndex", [](EffectsSettings& l) { l.PackageSettings().SetPresetGroupIndex(2); }, true},
        EqualityRow{"EffectIndexDrawingToolBlendSourceAndTool",
                    [](EffectsSettings& l) {
                        l.PackageSettings().SetEffectIndex(1);
                        l.PackageSettings().SetDrawingToolName("brush");
                        l.PackageSettings().SetBlendSource(3);
                        l.PackageSettings().SetCurrentTool(PhotoCore::IToolsId::ADJUST);
                    },
                    true},
        EqualityRow{"StatisticsAndWaitFlag",
                    [](EffectsSettings& l) {
                        l.StatisticsSettings().SetName("Crop");
                        l.SetWaitApply(false);
                    },
                    true},
        EqualityRow{"PackageIndex", [](EffectsSettings& l) { l.PackageSettings().SetPackageIndex(0); }, false},
        EqualityRow{"PackageName", [](EffectsSettings& l) { l.PackageSettings().SetPackageName("x"); }, false},
        EqualityRow{"PresetName", [](EffectsSettings& l) { l.PackageSettings().SetPresetName("x"); }, false},
        EqualityRow{"OneMoreEffect", [](EffectsSettings& l) { l.Effects().push_back(Acid(1)); }, false},
        EqualityRow{"EffectParameter", [](EffectsSettings& l) { l.Effects()[0] = Acid(2); }, false}),
    Testing::RowName());

struct ResetRow
{
    const char* name;
    std::function<void(EffectsSettings&)> build;
    bool reset;
    bool resetAll;
};

class EffectsSettingsReset : public testing::TestWithParam<ResetRow>
{};

TEST_P(EffectsSettingsReset, TellsWhetherTheImageStaysAsLoaded)
{
    EffectsSettings list;
    GetParam().build(list);
    EXPECT_EQ(list.IsReset(), GetParam().reset);
    EXPECT_EQ(list.IsResetAll(), GetParam().resetAll);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, EffectsSettingsReset,
    testing::Values(
        ResetRow{"EmptyList", [](EffectsSettings&) {}, false, false},
        ResetRow{"OneEmptyEffect",
                 [](EffectsSettings& l) {
                     l.Effects() = {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty::CLASS_ID)};
                 },
                 true, true},
        ResetRow{"OneEmptyEffectForATool",
                 [](EffectsSettings& l) {
                     l.Effects() = {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty::CLASS_ID)};
                     l.PackageSettings().SetCurrentTool(PhotoCore::IToolsId::ADJUST);
                 },
                 true, false},
        ResetRow{"TwoEmptyEffects",
                 [](EffectsSettings& l) {
                     l.Effects() = {IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty::CLASS_ID),
                                    IEffectSettings::CreateEffectSettings(Proc::SettingsEffectEmpty::CLASS_ID)};
                 },
                 false, false},
        ResetRow{"ResetPackageWithAnyEffects",
                 [](EffectsSettings& l) {
                     l.Effects() = {Acid(1), Acid(2)};
                     l.PackageSettings().SetPackageName(
                         PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
                 },
                 true, true},
        ResetRow{"OtherEffect", [](EffectsSettings& l) { l.Effects() = {Acid(1)}; }, false, false},
        ResetRow{"BrushPackageAtFullStrength", [](EffectsSettings& l) { l.Effects() = {Blender(255)}; }, true, true},
        ResetRow{"BrushPackageBelowFullStrength", [](EffectsSettings& l) { l.Effects() = {Blender(254)}; }, false,
                 false}),
    Testing::RowName());

TEST(EffectsSettingsPackage, DefaultsStoreAllBitsSetAndReadBack)
{
    Core::Property node("package");
    EffectsSettingsPackage().Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{
                  "keyEffectSettingsPackageName", "keyEffectSettingsPackageIndex", "keyEffectSettingsPackagePresetName",
                  "keyEffectSettingsPackagePresetGroupIndex", "keyEffectSettingsPackageDrawingTool",
                  "keyEffectSettingsEffectIndex", "keyEffectSettingsBlendSource", "ToolName"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyEffectSettingsPackageIndex"]), 4294967295);
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyEffectSettingsPackagePresetGroupIndex"]), 4294967295);
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyEffectSettingsEffectIndex"]), 4294967295);

    EffectsSettingsPackage read;
    read.SetPackageIndex(1);
    read.SetPresetGroupIndex(2);
    read.SetEffectIndex(3);
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.GetPackageIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(read.GetPresetGroupIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(read.GetEffectIndex(), 0xFFFFFFFFu);
}

TEST(EffectsSettingsPackage, EveryFieldRoundTripsAndMissingKeysKeepFields)
{
    EffectsSettingsPackage written;
    written.SetPackageName("valEffectSettingsPackageNameAdjust");
    written.SetPackageIndex(7);
    written.SetPresetName("Warm");
    written.SetPresetGroupIndex(2);
    written.SetDrawingToolName("brush");
    written.SetEffectIndex(5);
    written.SetBlendSource(-3);
    written.SetCurrentTool(PhotoCore::IToolsId::ADJUST);
    written.SetPreserveToolIdOnUndo(!written.GetPreserveToolIdOnUndo());
    Core::Property node("package");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));

    const EffectsSettingsPackage copy(written);
    EffectsSettingsPackage read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    for (const EffectsSettingsPackage* p : {&copy, const_cast<const EffectsSettingsPackage*>(&read)}) {
        EXPECT_EQ(p->GetPackageName(), "valEffectSettingsPackageNameAdjust");
        EXPECT_EQ(p->GetPackageIndex(), 7u);
        EXPECT_EQ(p->GetPresetName(), "Warm");
        EXPECT_EQ(p->GetPresetGroupIndex(), 2u);
        EXPECT_EQ(p->GetDrawingToolName(), "brush");
        EXPECT_EQ(p->GetEffectIndex(), 5u);
        EXPECT_EQ(p->GetBlendSource(), -3);
        EXPECT_EQ(p->GetCurrentToolID(), PhotoCore::IToolsId::ADJUST);
        EXPECT_EQ(p->GetPreserveToolIdOnUndo(), written.GetPreserveToolIdOnUndo());
    }

    EffectsSettingsPackage kept;
    kept.SetPresetName("kept");
    kept.SetBlendSource(4);
    Testing::ReadFrom(kept,
                      Testing::Without(node, {"keyEffectSettingsPackagePresetName", "keyEffectSettingsBlendSource"}));
    EXPECT_EQ(kept.GetPresetName(), "kept");
    EXPECT_EQ(kept.GetBlendSource(), 4);
    EXPECT_EQ(kept.GetPackageIndex(), 7u);
}

TEST(EffectsSettings, StoresPackageAndEffectsButNotStatisticsOrWaitFlag)
{
    EffectsSettings written;
    written.Effects() = {Acid(1), Blender(100)};
    written.PackageSettings().SetPackageName("valEffectSettingsPackageNameEffects");
    written.PackageSettings().SetPackageIndex(3);
    written.StatisticsSettings().SetName("written");
    written.SetWaitApply(false);
    Core::Property node("list");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"tagEffectSettingsPackage", "keyEffectsCollection"}));

    EffectsSettings read;
    read.StatisticsSettings().SetName("reader");
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.StatisticsSettings().GetName(), "reader");
    EXPECT_TRUE(read.GetWaitApply());
}

TEST(EffectsSettings, ANodeWithoutEffectsEmptiesTheListAndWithoutPackageKeepsIt)
{
    EffectsSettings written;
    written.PackageSettings().SetPackageIndex(3);
    written.Effects() = {Acid(1)};
    Core::Property node("list");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));

    EffectsSettings read(Acid(2));
    Testing::ReadFrom(read, Testing::Without(node, {"keyEffectsCollection"}));
    EXPECT_TRUE(read.Effects().empty());
    EXPECT_EQ(read.PackageSettings().GetPackageIndex(), 3u);

    EffectsSettings kept;
    kept.PackageSettings().SetPackageIndex(8);
    Testing::ReadFrom(kept, Testing::Without(node, {"tagEffectSettingsPackage"}));
    EXPECT_EQ(kept.PackageSettings().GetPackageIndex(), 8u);
    ASSERT_EQ(kept.Effects().size(), 1u);
    EXPECT_EQ(RadiusOf(*kept.Effects()[0]), 1);
}

TEST(EffectsSettings, AnUnknownEffectThrowsKeepingThePackageAndTheEffectsBeforeIt)
{
    EffectsSettings written;
    written.PackageSettings().SetPackageIndex(6);
    written.Effects() = {Acid(1), Acid(2), Acid(3)};
    Core::Property node("list");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    Core::Property& second = node["keyEffectsCollection"][1]["keyEffectItem"];
    second.SetChild("name", std::string("EFFECT_NO_SUCH"));

    EffectsSettings read(Acid(9));
    EXPECT_THROW(read.Deserialize(PhotoUtil::SerializerProperty::Create(node)), PhotoCore::PhotoCoreException);
    EXPECT_EQ(read.PackageSettings().GetPackageIndex(), 6u);
    ASSERT_EQ(read.Effects().size(), 1u);
    EXPECT_EQ(RadiusOf(*read.Effects()[0]), 1);
}

struct HandlerRow
{
    const char* name;
    std::string classId;
    PhotoCore::SpecialApplyHandlers::Handler handler;
};

class SpecialApplyHandlersFind : public testing::TestWithParam<HandlerRow>
{};

TEST_P(SpecialApplyHandlersFind, MatchesWholeClassIdsOnly)
{
    EXPECT_EQ(PhotoCore::SpecialApplyHandlers::Find(GetParam().classId), GetParam().handler);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SpecialApplyHandlersFind,
    testing::Values(HandlerRow{"Tile", "effectSettingsTileStub", PhotoCore::SpecialApplyHandlers::TILE},
                    HandlerRow{"RemoveBackground", Proc::SettingsEffectRemoveBackground::CLASS_ID,
                               PhotoCore::SpecialApplyHandlers::REMOVE_BACKGROUND},
                    HandlerRow{"Other", Proc::SettingsEffectEmpty::CLASS_ID, PhotoCore::SpecialApplyHandlers::DEFAULT},
                    HandlerRow{"Prefix", "effectSettingsTile", PhotoCore::SpecialApplyHandlers::DEFAULT},
                    HandlerRow{"Longer", "effectSettingsTileStubX", PhotoCore::SpecialApplyHandlers::DEFAULT},
                    HandlerRow{"Empty", "", PhotoCore::SpecialApplyHandlers::DEFAULT}),
    Testing::RowName());

} // namespace
