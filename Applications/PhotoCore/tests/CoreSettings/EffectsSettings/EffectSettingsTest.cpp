// The wrapper family: the EffectSettings part and its stored form, equality,
// copies and the input layers, stored effect lists, and the two classes
// outside the family's templates (EffectSettingsSimple, EmptySettings).
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AlphaExtractorSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Details/EffectListNesting.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EmptySettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ReflectionContainer.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "ConfBridge/ImplNames.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using Testing::ChildNames;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;

namespace {

boost::intrusive_ptr<PhotoCore::AcidSettings> Acid(int radius, double sigma)
{
    return PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(radius, sigma));
}

std::string DescriptionOf(const PhotoCore::PhotoCoreException& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

Core::Property Stored(const PhotoUtil::ISerializableBase& object)
{
    Core::Property node("effect");
    object.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

void ReadInto(Core::Property node, PhotoUtil::ISerializableBase& object)
{
    object.Deserialize(PhotoUtil::SerializerProperty::Create(node));
}

// The effect with another implementation name, as stored data can give it.
EffectPtr Renamed(const EffectPtr& effect, const std::string& name)
{
    Core::Property node = Stored(*effect);
    node.SetChild("implName", name);
    ReadInto(node, *effect);
    return effect;
}

TEST(EffectSettings, AcidWritesItsBasePartThenItsPropertiesByName)
{
    const auto acid = Acid(3, 0.75);
    acid->HelperSetting().SetApplyMode(PhotoCore::HelperSettings::APPLY_UNDO_STEP);
    const Core::Property node = Stored(*acid);
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"implName", "tagEffectSettingsHelper", "Radius", "Sigma"}));
    EXPECT_EQ(node["implName"].GetString(), "DEFAULT");
    EXPECT_EQ(node["Radius"].Type(), Core::PT_INT64);
    EXPECT_EQ(Core::GetValue<int64_t>(node["Radius"]), 3);
    EXPECT_EQ(Core::GetValue<double>(node["Sigma"]), 0.75);
    EXPECT_EQ(node["tagEffectSettingsHelper"]["name"].GetString(), "");

    const EffectPtr read = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAcid::CLASS_ID);
    EXPECT_NE(*read, *acid);
    ReadInto(node, *read);
    EXPECT_EQ(*read, *acid);
    EXPECT_EQ(read->GetHelperSettings().GetApplyMode(), PhotoCore::HelperSettings::APPLY_UNDO_STEP);
}

TEST(EffectSettings, MissingBaseKeysKeepTheNameAndTheHelperSettings)
{
    const auto simple = PhotoCore::EffectSettingsSimple::Create(nullptr);
    simple->SetImplName("ORVANE_IMPL");
    simple->HelperSetting().SetFrameIndex(4);
    Core::Property empty("effect");
    ReadInto(empty, *simple);
    EXPECT_EQ(simple->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(simple->GetHelperSettings().GetFrameIndex(), 4u);

    // A fresh object written and read back keeps the defaults.
    const EffectPtr fresh = PhotoCore::AcidSettings::CreateBase();
    const EffectPtr back = PhotoCore::AcidSettings::CreateBase();
    ReadInto(Stored(*fresh), *back);
    EXPECT_EQ(back->GetImplName(), "DEFAULT");
    EXPECT_EQ(back->GetHelperSettings().GetFrameIndex(), 0xFFFFFFFFu);
}

struct EqualityRow
{
    const char* name;
    std::function<EffectPtr()> left;
    std::function<EffectPtr()> right;
    bool equal;
};

class EffectSettingsEquality : public testing::TestWithParam<EqualityRow>
{};

TEST_P(EffectSettingsEquality, ComparesTheParameterObjectsOnly)
{
    const EffectPtr left = GetParam().left();
    const EffectPtr right = GetParam().right();
    EXPECT_EQ(*left == *right, GetParam().equal);
    EXPECT_EQ(*left != *right, !GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, EffectSettingsEquality,
    testing::Values(
        EqualityRow{"SameParametersOtherNameAndHelper",
                    [] {
                        const EffectPtr acid = Acid(2, 0.5);
                        acid->HelperSetting().SetUndoSet(true);
                        return Renamed(acid, "ORVANE_IMPL");
                    },
                    [] { return EffectPtr(Acid(2, 0.5)); }, true},
        EqualityRow{"OtherParameters", [] { return EffectPtr(Acid(2, 0.5)); }, [] { return EffectPtr(Acid(2, 0.6)); },
                    false},
        EqualityRow{"OtherMembersWithTheSameValues", [] { return EffectPtr(Acid(2, 0.5)); },
                    [] {
                        Proc::SettingsEffectCharcoal charcoal;
                        charcoal.SetRadius(2);
                        charcoal.SetSigma(0.5);
                        return EffectPtr(PhotoCore::CharcoalSettings::Create(charcoal));
                    },
                    false},
        EqualityRow{"AlphaExtractorsAreAlwaysEqual", [] { return PhotoCore::AlphaExtractorSettings::CreateBase(); },
                    [] { return PhotoCore::AlphaExtractorSettings::CreateBase(); }, true},
        EqualityRow{"AlphaExtractorAndAcid", [] { return PhotoCore::AlphaExtractorSettings::CreateBase(); },
                    [] { return PhotoCore::AcidSettings::CreateBase(); }, false},
        EqualityRow{"EmptySettingsWithOtherTexts",
                    [] { return EffectPtr(PhotoCore::EmptySettings::Create(Proc::SettingsEffectEmpty("a"))); },
                    [] { return EffectPtr(PhotoCore::EmptySettings::Create(Proc::SettingsEffectEmpty("b"))); }, true},
        EqualityRow{"EmptySettingsAndAcid", [] { return PhotoCore::EmptySettings::CreateBase(); },
                    [] { return PhotoCore::AcidSettings::CreateBase(); }, false},
        EqualityRow{"AcidAndSimpleWithoutParameters", [] { return PhotoCore::AcidSettings::CreateBase(); },
                    [] { return PhotoCore::EffectSettingsSimple::CreateBase(); }, false},
        EqualityRow{"SimpleAndAcid", [] { return PhotoCore::EffectSettingsSimple::CreateBase(); },
                    [] { return PhotoCore::AcidSettings::CreateBase(); }, false}),
    Testing::RowName());

TEST(EffectSettings, AnotherWrapperOfTheSameParameterClassIsABadCast)
{
    const EffectPtr empty = PhotoCore::EmptySettings::CreateBase();
    const EffectPtr simple = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectEmpty>());
    EXPECT_THROW((void)(*empty == *simple), std::bad_cast);
    EXPECT_FALSE(*simple == *empty);
}

TEST(EffectSettings, ParametersOfAnotherClassAreRefusedWhole)
{
    const auto acid = Acid(4, 0.9);
    EXPECT_THROW(acid->SetEffectSettings(Proc::SettingsEffectCharcoal()), std::bad_cast);
    EXPECT_EQ(acid->GetTypedSettings(), Proc::SettingsEffectAcid(4, 0.9));
    acid->SetEffectSettings(Proc::SettingsEffectAcid(1, 0.1));
    EXPECT_EQ(acid->GetTypedSettings(), Proc::SettingsEffectAcid(1, 0.1));
    EXPECT_EQ(&acid->GetEffectSettings(), &acid->GetTypedSettings());
    EXPECT_EQ(&acid->GetEffectSettingsRef(), &acid->GetTypedSettings());
}

TEST(EffectSettings, AddChangesNothingAndRefusesAnotherWrapper)
{
    const auto acid = Acid(4, 0.9);
    EXPECT_FALSE(acid->IsAdditive());
    acid->Add(*Acid(1, 0.1));
    EXPECT_EQ(acid->GetTypedSettings(), Proc::SettingsEffectAcid(4, 0.9));
    EXPECT_THROW(acid->Add(*PhotoCore::CharcoalSettings::CreateBase()), std::bad_cast);
    EXPECT_EQ(acid->GetTypedSettings(), Proc::SettingsEffectAcid(4, 0.9));
}

TEST(EffectSettings, CreateCopiesTheCallersParameters)
{
    Proc::SettingsEffectAcid parameters(3, 0.3);
    const auto acid = PhotoCore::AcidSettings::Create(parameters);
    parameters.SetRadius(9);
    EXPECT_EQ(acid->GetTypedSettings().GetRadius(), 3);
    EXPECT_EQ(acid->GetRefCount(), 1u);
    EXPECT_EQ(acid->GetImplName(), Proc::ImplNames::DEFAULT);
    acid->GetTypedSettings().SetSigma(0.6);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(acid->GetEffectSettings()).GetSigma(), 0.6);
}

TEST(EffectSettings, ACloneIsEqualAndIndependent)
{
    const EffectPtr acid = Renamed(Acid(3, 0.3), "ORVANE_IMPL");
    acid->HelperSetting().SetMaxWidth(640);
    const EffectPtr clone = acid->Clone();
    EXPECT_EQ(clone->GetRefCount(), 1u);
    EXPECT_EQ(acid->GetRefCount(), 1u);
    EXPECT_EQ(typeid(*clone), typeid(PhotoCore::AcidSettings));
    EXPECT_EQ(*clone, *acid);
    EXPECT_EQ(clone->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(clone->GetHelperSettings().GetMaxWidth(), 640u);
    dynamic_cast<Proc::SettingsEffectAcid&>(clone->GetEffectSettingsRef()).SetRadius(8);
    EXPECT_NE(*clone, *acid);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(acid->GetEffectSettings()).GetRadius(), 3);
}

TEST(EffectSettings, CreateBaseMakesDistinctDefaultObjects)
{
    const EffectPtr first = PhotoCore::AcidSettings::CreateBase();
    const EffectPtr second = PhotoCore::AcidSettings::CreateBase();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(first->GetEffectSettings()), Proc::SettingsEffectAcid());
}

// A wrapper over the variable-input layer, as the remove-background member
// will be.
class VarAcidSettings final : public PhotoCore::EffectSettingsVarInput<Proc::SettingsEffectAcid, VarAcidSettings>
{
    friend class PhotoCore::EffectSettingsImpl<Proc::SettingsEffectAcid, VarAcidSettings>;

public:
    VarAcidSettings(const VarAcidSettings& other) = default;

private:
    explicit VarAcidSettings(const Proc::SettingsEffectAcid& settings = Proc::SettingsEffectAcid())
        : EffectSettingsInput(settings)
    {
    }
    ~VarAcidSettings() override = default;
};

TEST(EffectSettings, TheInputLayersGiveTheirInputTypes)
{
    EXPECT_EQ(PhotoCore::AcidSettings::CreateBase()->GetInputType(), IEffectSettings::ONE_INPUT);
    EXPECT_EQ(PhotoCore::BlendSettings::CreateBase()->GetInputType(), IEffectSettings::TWO_INPUTS);
    EXPECT_EQ(VarAcidSettings::CreateBase()->GetInputType(), IEffectSettings::VAR_INPUTS);
    EXPECT_EQ(IEffectSettings::ONE_INPUT, 0);
    EXPECT_EQ(IEffectSettings::TWO_INPUTS, 1);
    EXPECT_EQ(IEffectSettings::VAR_INPUTS, 2);
}

TEST(EffectSettings, AWrapperWithoutReflectionStoresOnlyItsBasePart)
{
    const EffectPtr var = VarAcidSettings::Create(Proc::SettingsEffectAcid(5, 0.5));
    const Core::Property node = Stored(*var);
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"implName", "tagEffectSettingsHelper"}));
    const EffectPtr other = VarAcidSettings::Create(Proc::SettingsEffectAcid(1, 0.1));
    ReadInto(node, *other);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(other->GetEffectSettings()),
              Proc::SettingsEffectAcid(1, 0.1));
}

// Effect lists.

Core::Property StoredList(const std::vector<EffectPtr>& list)
{
    Core::Property node("settings");
    PhotoCore::EffectSettings::Serialize(PhotoUtil::SerializerProperty::Create(node), IEffectSettings::EFFECTS, list);
    return node;
}

std::vector<EffectPtr> ReadList(Core::Property node)
{
    std::vector<EffectPtr> list{PhotoCore::AcidSettings::CreateBase()};
    PhotoCore::EffectSettings::Deserialize(PhotoUtil::SerializerProperty::Create(node), IEffectSettings::EFFECTS, list);
    return list;
}

TEST(EffectLists, ReadBackInOrderEachOfItsClass)
{
    const EffectPtr acid = Renamed(Acid(2, 0.2), "ORVANE_IMPL");
    const EffectPtr balance = PhotoCore::ColorBalanceSettings::Create(Proc::SettingsEffectColorBalance(10, 20));
    balance->HelperSetting().SetUndoSet(true);
    const EffectPtr empty = PhotoCore::EmptySettings::Create(Proc::SettingsEffectEmpty("7"));
    const Core::Property node = StoredList({acid, balance, empty});

    const Core::Property& items = node["keyEffectsCollection"];
    ASSERT_EQ(items.Count(), 3u);
    EXPECT_EQ(ChildNames(items[uint64_t(0)]), std::vector<std::string>{"keyEffectItem"});
    EXPECT_EQ(items[uint64_t(1)]["keyEffectItem"]["name"].GetString(), Proc::SettingsEffectColorBalance::CLASS_ID);

    const std::vector<EffectPtr> read = ReadList(node);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(typeid(*read[0]), typeid(PhotoCore::AcidSettings));
    EXPECT_EQ(*read[0], *acid);
    EXPECT_EQ(read[0]->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(*read[1], *balance);
    EXPECT_TRUE(read[1]->GetHelperSettings().GetUndoSet());
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectEmpty&>(read[2]->GetEffectSettings()).GetValue(), "7");
}

TEST(EffectLists, AnEmptyListIsAnEmptyCollectionAndAMissingOneEmptiesTheList)
{
    const Core::Property node = StoredList({});
    EXPECT_EQ(ChildNames(node), std::vector<std::string>{"keyEffectsCollection"});
    EXPECT_EQ(node["keyEffectsCollection"].Count(), 0u);
    EXPECT_TRUE(ReadList(node).empty());
    EXPECT_TRUE(ReadList(Core::Property("settings")).empty());
}

TEST(EffectLists, AnUnknownClassIdStopsTheReadingAndKeepsWhatWasRead)
{
    Core::Property node = StoredList({Acid(1, 0.1), Acid(2, 0.2), Acid(3, 0.3), Acid(4, 0.4)});
    node["keyEffectsCollection"][uint64_t(2)]["keyEffectItem"].SetChild("name", "EFFECT_NOBODY_KNOWS");
    std::vector<EffectPtr> list{PhotoCore::AcidSettings::CreateBase()};
    try {
        PhotoCore::EffectSettings::Deserialize(PhotoUtil::SerializerProperty::Create(node), IEffectSettings::EFFECTS,
                                               list);
        ADD_FAILURE() << "an unknown class id was read";
    } catch (const PhotoCore::PhotoCoreException& e) {
        EXPECT_EQ(DescriptionOf(e), "Unknown Effect Setting type (EFFECT_NOBODY_KNOWS)!");
    }
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*list[1], *Acid(2, 0.2));
}

TEST(EffectLists, ItemsWithoutAnEffectAndNullEffectsAreLeftOutAndLogged)
{
    const Testing::LogCapture log(google::GLOG_ERROR);
    Core::Property node = StoredList({Acid(1, 0.1), nullptr, Acid(3, 0.3)});
    ASSERT_EQ(node["keyEffectsCollection"].Count(), 2u);
    node["keyEffectsCollection"].Add(Core::Property()).SetChild("other", 1);
    const std::vector<EffectPtr> read = ReadList(node);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(*read[1], *Acid(3, 0.3));
    EXPECT_TRUE(log.Contains("A null effect in the list \"keyEffectsCollection\" is not stored"));
    EXPECT_TRUE(log.Contains("Item 2 of the effect list \"keyEffectsCollection\" holds no effect"));
}

// Lists inside effects that hold lists count as levels; reading refuses the
// level past the limit, however the nesting came about.
TEST(EffectLists, NestingDeeperThanTheLimitIsRefused)
{
    Core::Property node = StoredList({Acid(1, 0.1)});
    std::vector<std::unique_ptr<PhotoCore::EffectListNesting>> levels;
    for (int i = 1; i < PhotoCore::EffectSettings::MAX_LIST_NESTING; ++i)
        levels.push_back(std::make_unique<PhotoCore::EffectListNesting>());
    EXPECT_EQ(ReadList(node).size(), 1u);

    levels.push_back(std::make_unique<PhotoCore::EffectListNesting>());
    std::vector<EffectPtr> list{PhotoCore::AcidSettings::CreateBase()};
    try {
        PhotoCore::EffectSettings::Deserialize(PhotoUtil::SerializerProperty::Create(node), IEffectSettings::EFFECTS,
                                               list);
        ADD_FAILURE() << "a list nested too deep was read";
    } catch (const PhotoCore::PhotoCoreException& e) {
        EXPECT_EQ(DescriptionOf(e), "Effect lists nest deeper than 32 levels");
    }
    EXPECT_TRUE(list.empty());

    levels.clear();
    EXPECT_EQ(ReadList(node).size(), 1u);
}

// EffectSettingsSimple.

TEST(EffectSettingsSimple, SharesItsParametersWithItsCopies)
{
    const auto parameters = std::make_shared<Proc::SettingsEffectAcid>(1, 0.1);
    const auto simple = PhotoCore::EffectSettingsSimple::Create(IEffectSettings::TWO_INPUTS, parameters);
    EXPECT_EQ(simple->GetClassId(), "effectSettingsSimple");
    EXPECT_EQ(&simple->GetEffectSettings(), parameters.get());

    const EffectPtr clone = simple->Clone();
    EXPECT_EQ(&clone->GetEffectSettings(), parameters.get());
    dynamic_cast<Proc::SettingsEffectAcid&>(clone->GetEffectSettingsRef()).SetRadius(5);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(simple->GetEffectSettings()).GetRadius(), 5);

    static_cast<PhotoCore::EffectSettingsSimple&>(*clone).SetInputType(IEffectSettings::ONE_INPUT);
    EXPECT_EQ(simple->GetInputType(), IEffectSettings::TWO_INPUTS);
    EXPECT_EQ(PhotoCore::EffectSettingsSimple::Create(parameters)->GetInputType(), IEffectSettings::ONE_INPUT);
}

TEST(EffectSettingsSimple, IsNeverEqualNotEvenToItself)
{
    const auto simple = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectAcid>());
    EXPECT_FALSE(*simple == *simple);
    EXPECT_FALSE(*simple == *simple->Clone());
    EXPECT_FALSE(simple->IsEmpty());
    EXPECT_FALSE(simple->IsAdditive());
    EXPECT_TRUE(IEffectSettings::Equals(simple, simple));
}

TEST(EffectSettingsSimple, StoresOnlyItsBasePart)
{
    const auto simple = PhotoCore::EffectSettingsSimple::Create(IEffectSettings::VAR_INPUTS,
                                                                std::make_shared<Proc::SettingsEffectAcid>());
    simple->SetImplName("ORVANE_IMPL");
    const Core::Property node = StoredList({simple});
    const std::vector<EffectPtr> read = ReadList(node);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetClassId(), "effectSettingsSimple");
    EXPECT_EQ(read[0]->GetInputType(), IEffectSettings::ONE_INPUT);
    EXPECT_EQ(read[0]->GetImplName(), "ORVANE_IMPL");
    EXPECT_EQ(ChildNames(node["keyEffectsCollection"][uint64_t(0)]["keyEffectItem"]["data"]),
              (std::vector<std::string>{"implName", "tagEffectSettingsHelper"}));
}

// Read back, it has no parameters: asking for them is a clear error instead of
// a null dereference.
TEST(EffectSettingsSimple, WithoutParametersAskingForThemThrows)
{
    const std::vector<EffectPtr> read = ReadList(StoredList({PhotoCore::EffectSettingsSimple::Create(nullptr)}));
    ASSERT_EQ(read.size(), 1u);
    try {
        read[0]->GetEffectSettings();
        ADD_FAILURE() << "parameters of nothing";
    } catch (const PhotoCore::PhotoCoreException& e) {
        EXPECT_EQ(DescriptionOf(e), "The effect settings \"effectSettingsSimple\" carry no parameter object");
    }
    EXPECT_THROW(read[0]->GetEffectSettingsRef(), PhotoCore::PhotoCoreException);
    EXPECT_EQ(PhotoCore::EffectSettings::FindParameters(*read[0]), nullptr);
}

TEST(EffectSettingsSimple, SetEffectSettingsTakesParametersOfItsOwnClass)
{
    const auto shared = std::make_shared<Proc::SettingsEffectAcid>(1, 0.1);
    const auto simple = PhotoCore::EffectSettingsSimple::Create(shared);
    EXPECT_THROW(simple->SetEffectSettings(Proc::SettingsEffectCharcoal()), std::bad_cast);
    EXPECT_EQ(&simple->GetEffectSettings(), shared.get());
    simple->SetEffectSettings(Proc::SettingsEffectAcid(6, 0.6));
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(simple->GetEffectSettings()),
              Proc::SettingsEffectAcid(6, 0.6));
    EXPECT_EQ(*shared, Proc::SettingsEffectAcid(1, 0.1));

    const EffectPtr bare = PhotoCore::EffectSettingsSimple::CreateBase();
    bare->SetEffectSettings(Proc::SettingsEffectCharcoal());
    EXPECT_EQ(bare->GetEffectSettings().GetClassId(), Proc::SettingsEffectCharcoal::CLASS_ID);
}

TEST(EffectSettingsSimple, AMoveTakesTheParametersOver)
{
    const auto source = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectAcid>());
    const auto target = PhotoCore::EffectSettingsSimple::Create(nullptr);
    const Proc::Settings* parameters = &source->GetEffectSettings();
    *target = std::move(*source);
    EXPECT_EQ(&target->GetEffectSettings(), parameters);
    EXPECT_EQ(PhotoCore::EffectSettings::FindParameters(*source), nullptr);
    *source = *target;
    EXPECT_EQ(&source->GetEffectSettings(), parameters);
}

// EmptySettings.

TEST(EmptySettings, StoresItsTextAfterTheBasePart)
{
    const EffectPtr empty = PhotoCore::EmptySettings::Create(Proc::SettingsEffectEmpty("abc"));
    const Core::Property node = Stored(*empty);
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"implName", "tagEffectSettingsHelper", "value"}));
    EXPECT_EQ(node["value"].GetString(), "abc");
    EXPECT_FALSE(empty->IsEmpty());
    EXPECT_TRUE(empty->GetEffectSettings().IsEmpty());
    EXPECT_TRUE(PhotoCore::GetReflectionContainer()->FindMetaClass(Proc::SettingsEffectEmpty::CLASS_ID) == nullptr);

    ReadInto(Testing::Without(node, {"value"}), *empty);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectEmpty&>(empty->GetEffectSettings()).GetValue(), "");
}

} // namespace
