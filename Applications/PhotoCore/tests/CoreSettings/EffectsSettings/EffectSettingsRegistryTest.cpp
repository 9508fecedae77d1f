// Creation by class id and the helpers of IEffectSettings over effect lists.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "TestSupport/Basics/RowName.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using EffectPtr = boost::intrusive_ptr<IEffectSettings>;
using ConstEffectPtr = boost::intrusive_ptr<const IEffectSettings>;
using ConstList = std::vector<ConstEffectPtr>;

namespace {

EffectPtr Acid(int radius)
{
    return PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(radius, 0.5));
}

TEST(EffectSettingsRegistry, CreatesANewDefaultObjectPerCall)
{
    const EffectPtr first = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAcid::CLASS_ID);
    const EffectPtr second = IEffectSettings::CreateEffectSettings(Proc::SettingsEffectAcid::CLASS_ID);
    ASSERT_TRUE(first);
    EXPECT_EQ(typeid(*first), typeid(PhotoCore::AcidSettings));
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->GetRefCount(), 1u);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(first->GetEffectSettings()), Proc::SettingsEffectAcid());
}

TEST(EffectSettingsRegistry, TheSimpleIdGivesOneInputAndNoParameters)
{
    const EffectPtr simple = IEffectSettings::CreateEffectSettings("effectSettingsSimple");
    EXPECT_EQ(typeid(*simple), typeid(PhotoCore::EffectSettingsSimple));
    EXPECT_EQ(simple->GetInputType(), IEffectSettings::ONE_INPUT);
    EXPECT_EQ(PhotoCore::EffectSettings::FindParameters(*simple), nullptr);
}

struct UnknownRow
{
    const char* name;
    std::string classId;
};

class EffectSettingsRegistryUnknown : public testing::TestWithParam<UnknownRow>
{};

TEST_P(EffectSettingsRegistryUnknown, ThrowsAndNamesTheId)
{
    try {
        IEffectSettings::CreateEffectSettings(GetParam().classId);
        ADD_FAILURE() << "created " << GetParam().classId;
    } catch (const PhotoCore::PhotoCoreException& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        ASSERT_TRUE(description);
        EXPECT_EQ(*description, "Unknown Effect Setting type (" + GetParam().classId + ")!");
        EXPECT_EQ(boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(e), nullptr);
        EXPECT_TRUE(boost::get_error_info<TagCallStack>(e));
    }
}

std::string WithoutLastByte(std::string id)
{
    id.pop_back();
    return id;
}

std::string WithLastByteChanged(std::string id)
{
    ++id.back();
    return id;
}

// The blend, guided filter and matting wrappers are made from parameters
// only. Ids next to a key in length or in bytes are no key.
INSTANTIATE_TEST_SUITE_P(
    PhotoCore, EffectSettingsRegistryUnknown,
    testing::Values(UnknownRow{"ImageBlender", Proc::SettingsEffectImageBlender::CLASS_ID},
                    UnknownRow{"GuidedFilter", Proc::SettingsEffectGuidedFilter::CLASS_ID},
                    UnknownRow{"Matting", Proc::SettingsEffectMatting::CLASS_ID}, UnknownRow{"Empty", ""},
                    UnknownRow{"OtherLetterCase", "effect_acid"},
                    UnknownRow{"AKeyWithMore", Proc::SettingsEffectBlur::CLASS_ID + "_"},
                    UnknownRow{"AKeyShortened", WithoutLastByte(Proc::SettingsEffectBlurBokeh::CLASS_ID)},
                    UnknownRow{"AKeyWithItsLastByteChanged", WithLastByteChanged(Proc::SettingsEffectAcid::CLASS_ID)}),
    Testing::RowName());

TEST(EffectSettingsFind, AnswersTheFirstEffectOfTheClassItself)
{
    const EffectPtr first = Acid(1);
    const EffectPtr second = Acid(2);
    const EffectPtr charcoal = PhotoCore::CharcoalSettings::CreateBase();
    const std::vector<EffectPtr> list{charcoal, first, second};
    EXPECT_EQ(IEffectSettings::Find(list, Proc::SettingsEffectAcid::CLASS_ID).get(), first.get());
    EXPECT_EQ(IEffectSettings::Find(list, Proc::SettingsEffectCharcoal::CLASS_ID).get(), charcoal.get());
    EXPECT_FALSE(IEffectSettings::Find(list, Proc::SettingsEffectBlur::CLASS_ID));
    EXPECT_FALSE(IEffectSettings::Find(std::vector<EffectPtr>(), Proc::SettingsEffectAcid::CLASS_ID));

    const ConstList constList = IEffectSettings::ToConstList(list);
    EXPECT_EQ(IEffectSettings::Find(constList, Proc::SettingsEffectAcid::CLASS_ID).get(), first.get());
    EXPECT_FALSE(IEffectSettings::Find(ConstList(), Proc::SettingsEffectAcid::CLASS_ID));
}

// A simple effect is found by the class of the parameters it holds; one read
// back from storage holds none and is passed over rather than dereferenced.
TEST(EffectSettingsFind, PassesOverEffectsWithoutParameters)
{
    const EffectPtr restored = IEffectSettings::CreateEffectSettings("effectSettingsSimple");
    const EffectPtr holding = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectAcid>());
    const std::vector<EffectPtr> list{restored, nullptr, holding};
    EXPECT_EQ(IEffectSettings::Find(list, Proc::SettingsEffectAcid::CLASS_ID).get(), holding.get());
    EXPECT_FALSE(IEffectSettings::Find(list, "effectSettingsSimple"));
    EXPECT_FALSE(IEffectSettings::Find(IEffectSettings::ToConstList({restored}), ""));
}

TEST(EffectSettingsToConstList, HoldsTheSameObjectsInOrder)
{
    const EffectPtr a = Acid(1);
    const EffectPtr b = Acid(2);
    const ConstList list = IEffectSettings::ToConstList({a, nullptr, b});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].get(), a.get());
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2].get(), b.get());
    EXPECT_EQ(a->GetRefCount(), 2u);
    EXPECT_TRUE(IEffectSettings::ToConstList({}).empty());
}

struct EqualRow
{
    const char* name;
    std::function<bool()> compare;
    bool expected;
};

class EffectSettingsListEquality : public testing::TestWithParam<EqualRow>
{};

TEST_P(EffectSettingsListEquality, ComparesPositionByPosition)
{
    EXPECT_EQ(GetParam().compare(), GetParam().expected);
}

const ConstEffectPtr s_simple = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectAcid>());

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, EffectSettingsListEquality,
    testing::Values(
        EqualRow{"TwoEmptyLists", [] { return IEffectSettings::Equal({}, {}); }, true},
        EqualRow{"EqualValuesInOrder",
                 [] {
                     return IEffectSettings::Equal({Acid(1), Acid(2)}, {Acid(1), Acid(2)});
                 },
                 true},
        EqualRow{"OtherOrder",
                 [] {
                     return IEffectSettings::Equal({Acid(1), Acid(2)}, {Acid(2), Acid(1)});
                 },
                 false},
        EqualRow{"LongerWithAnEqualStart",
                 [] {
                     return IEffectSettings::Equal({Acid(1)}, {Acid(1), Acid(2)});
                 },
                 false},
        EqualRow{"TwoNulls", [] { return IEffectSettings::Equal({nullptr}, {nullptr}); }, true},
        EqualRow{"NullAgainstAnEffect", [] { return IEffectSettings::Equal({nullptr}, {Acid(1)}); }, false},
        // The same object is equal without asking it: a simple effect answers
        // false to every comparison.
        EqualRow{"TheSameSimpleEffect", [] { return IEffectSettings::Equal({s_simple}, {s_simple}); }, true},
        EqualRow{"ASimpleEffectAndItsClone", [] { return IEffectSettings::Equals(s_simple, s_simple->Clone()); },
                 false},
        EqualRow{"EqualsOfItself", [] { return IEffectSettings::Equals(s_simple, s_simple); }, true},
        EqualRow{"EqualsOfTwoNulls", [] { return IEffectSettings::Equals(nullptr, nullptr); }, true},
        EqualRow{"EqualsOfAnEffectAndNull", [] { return IEffectSettings::Equals(Acid(1), nullptr); }, false},
        EqualRow{"EqualsOfNullAndAnEffect", [] { return IEffectSettings::Equals(nullptr, Acid(1)); }, false},
        EqualRow{"EqualsOfEqualValues", [] { return IEffectSettings::Equals(Acid(3), Acid(3)); }, true}),
    Testing::RowName());

} // namespace
