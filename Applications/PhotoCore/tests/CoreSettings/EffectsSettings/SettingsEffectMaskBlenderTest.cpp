// The mask blender of effects packages: its defaults, the placing and removal
// of single effects by class id, equality and emptiness.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CharcoalSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorBalanceSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

using namespace Orvane;
using PhotoCore::IEffectSettings;
using PhotoCore::SettingsEffectMaskBlender;
using ConstEffectPtr = boost::intrusive_ptr<const IEffectSettings>;
using Effects = SettingsEffectMaskBlender::Effects;

namespace {

ConstEffectPtr Acid(int radius)
{
    return PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid(radius, 0.5));
}

ConstEffectPtr Charcoal()
{
    return PhotoCore::CharcoalSettings::CreateBase();
}

ConstEffectPtr Blur()
{
    return PhotoCore::BlurSettings::CreateBase();
}

TEST(SettingsEffectMaskBlender, StartsEmptyWithAnInvertedAlphaAndNoBackgroundFrame)
{
    const SettingsEffectMaskBlender blender;
    EXPECT_EQ(blender.GetClassId(), "EffectsPackageOneInputWithBrush");
    EXPECT_TRUE(blender.GetForegroundEffects().empty());
    EXPECT_TRUE(blender.GetBackgroundEffects().empty());
    EXPECT_EQ(blender.GetOptimizationMode(), SettingsEffectMaskBlender::SIZE_OPTIMIZATION_NONE);
    EXPECT_EQ(blender.GetAlpha().GetForeground(), 0);
    EXPECT_EQ(blender.GetAlpha().GetBackground(), 255);
    EXPECT_FALSE(blender.GetUseExternalMask());
    EXPECT_EQ(blender.GetBlendingStrength(), 0);
    EXPECT_FALSE(blender.GetSwapFramesIfMaskFound());
    EXPECT_EQ(blender.GetBackgroundFrameIndex(), 0xFFFFFFFFu);
    EXPECT_TRUE(blender.IsEmpty());
}

TEST(SettingsEffectMaskBlender, ANewClassGoesInFrontAndAKnownOneIsReplacedInPlace)
{
    SettingsEffectMaskBlender blender;
    const ConstEffectPtr a = Acid(1);
    const ConstEffectPtr b = Charcoal();
    const ConstEffectPtr c = Blur();
    blender.SetForegroundEffects({a, b});
    blender.SetForegroundEffect(c);
    EXPECT_EQ(blender.GetForegroundEffects(), (Effects{c, a, b}));

    const ConstEffectPtr replacement = Charcoal();
    const IEffectSettings* old = b.get();
    blender.SetForegroundEffect(replacement);
    EXPECT_EQ(blender.GetForegroundEffects(), (Effects{c, a, replacement}));
    EXPECT_EQ(old->GetRefCount(), 1u) << "the list let go of the old effect";
    EXPECT_TRUE(blender.GetBackgroundEffects().empty());
}

TEST(SettingsEffectMaskBlender, SettingTheEffectItHoldsKeepsIt)
{
    SettingsEffectMaskBlender blender;
    blender.SetBackgroundEffect(Acid(1));
    const ConstEffectPtr held = blender.GetBackgroundEffects().front();
    blender.SetBackgroundEffect(blender.GetBackgroundEffects().front());
    ASSERT_EQ(blender.GetBackgroundEffects().size(), 1u);
    EXPECT_EQ(blender.GetBackgroundEffects().front(), held);
    EXPECT_EQ(held->GetRefCount(), 2u);
    EXPECT_EQ(blender.GetBackgroundEffect(Proc::SettingsEffectAcid::CLASS_ID), held);
    EXPECT_FALSE(blender.GetForegroundEffect(Proc::SettingsEffectAcid::CLASS_ID));
}

TEST(SettingsEffectMaskBlender, ErasingRemovesTheFirstOfItsClassOnly)
{
    SettingsEffectMaskBlender blender;
    const ConstEffectPtr first = Acid(1);
    const ConstEffectPtr second = Acid(2);
    const ConstEffectPtr other = Charcoal();
    blender.SetBackgroundEffects({first, other, second});
    EXPECT_FALSE(blender.EraseBackgroundEffect(Proc::SettingsEffectBlur::CLASS_ID));
    EXPECT_EQ(blender.GetBackgroundEffects(), (Effects{first, other, second}));
    EXPECT_FALSE(blender.EraseForegroundEffect(Proc::SettingsEffectAcid::CLASS_ID));
    EXPECT_TRUE(blender.EraseBackgroundEffect(Proc::SettingsEffectAcid::CLASS_ID));
    EXPECT_EQ(blender.GetBackgroundEffects(), (Effects{other, second}));
}

TEST(SettingsEffectMaskBlender, SettingAListToItselfLeavesIt)
{
    SettingsEffectMaskBlender blender;
    blender.SetForegroundEffects({Acid(1), Acid(1)});
    const Effects before = blender.GetForegroundEffects();
    blender.SetForegroundEffects(blender.GetForegroundEffects());
    EXPECT_EQ(blender.GetForegroundEffects(), before);
}

TEST(SettingsEffectMaskBlender, ACopySharesTheEffects)
{
    SettingsEffectMaskBlender blender;
    const boost::intrusive_ptr<PhotoCore::AcidSettings> acid =
        PhotoCore::AcidSettings::Create(Proc::SettingsEffectAcid());
    blender.SetForegroundEffect(acid);
    const SettingsEffectMaskBlender copy(blender);
    acid->GetTypedSettings().SetRadius(7);
    EXPECT_EQ(dynamic_cast<const Proc::SettingsEffectAcid&>(copy.GetForegroundEffects().front()->GetEffectSettings())
                  .GetRadius(),
              7);
    const std::unique_ptr<Proc::Settings> clone(blender.Clone());
    EXPECT_EQ(typeid(*clone), typeid(SettingsEffectMaskBlender));
    EXPECT_TRUE(clone->IsEqualTo(blender));
}

struct EqualityRow
{
    const char* name;
    std::function<void(SettingsEffectMaskBlender&)> change;
    bool equal;
};

class SettingsEffectMaskBlenderEquality : public testing::TestWithParam<EqualityRow>
{};

TEST_P(SettingsEffectMaskBlenderEquality, ComparesAllButTheSwapFlagAndTheBackgroundFrame)
{
    static const ConstEffectPtr a = Acid(1);
    static const ConstEffectPtr b = Acid(2);
    SettingsEffectMaskBlender left;
    left.SetForegroundEffects({a, b});
    SettingsEffectMaskBlender right(left);
    GetParam().change(right);
    EXPECT_EQ(left == right, GetParam().equal);
    EXPECT_EQ(left != right, !GetParam().equal);
    EXPECT_EQ(left.IsEqualTo(right), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SettingsEffectMaskBlenderEquality,
    testing::Values(
        EqualityRow{"SwapFlag", [](SettingsEffectMaskBlender& m) { m.SetSwapFramesIfMaskFound(true); }, true},
        EqualityRow{"BackgroundFrameIndex", [](SettingsEffectMaskBlender& m) { m.SetBackgroundFrameIndex(2); }, true},
        EqualityRow{"EqualEffectsOfOtherObjects",
                    [](SettingsEffectMaskBlender& m) {
                        m.SetForegroundEffects({Acid(1), Acid(2)});
                    },
                    true},
        EqualityRow{"EffectsInAnotherOrder",
                    [](SettingsEffectMaskBlender& m) {
                        m.SetForegroundEffects({Acid(2), Acid(1)});
                    },
                    false},
        EqualityRow{"EffectsInTheOtherList",
                    [](SettingsEffectMaskBlender& m) {
                        m.SetBackgroundEffects(m.GetForegroundEffects());
                        m.SetForegroundEffects({});
                    },
                    false},
        EqualityRow{"Alpha",
                    [](SettingsEffectMaskBlender& m) {
                        Proc::SettingsEffectShapeMask alpha = m.GetAlpha();
                        alpha.SetX(0.25);
                        m.SetAlpha(alpha);
                    },
                    false},
        EqualityRow{"ExternalMask", [](SettingsEffectMaskBlender& m) { m.SetUseExternalMask(true); }, false},
        EqualityRow{
            "Optimization",
            [](SettingsEffectMaskBlender& m) { m.SetOptimizationMode(SettingsEffectMaskBlender::SizeOptimization(1)); },
            false},
        EqualityRow{"BlendingStrength", [](SettingsEffectMaskBlender& m) { m.SetBlendingStrength(254); }, false}),
    Testing::RowName());

TEST(SettingsEffectMaskBlender, PartialEqualitiesLookAtOnePartEach)
{
    SettingsEffectMaskBlender left;
    SettingsEffectMaskBlender right;
    right.SetBackgroundEffect(Acid(1));
    EXPECT_TRUE(left.IsAlphaEqual(right));
    EXPECT_TRUE(left.IsFgEffectsEqual(right));
    EXPECT_FALSE(left.IsBgEffectsEqual(right));
    EXPECT_THROW(left.IsEqualTo(Proc::SettingsEffectAcid()), std::bad_cast);
}

// The same object at a position is equal without asking it, which a simple
// effect, never equal to anything, shows.
TEST(SettingsEffectMaskBlender, TheSameEffectObjectsAreEqualWithoutComparingThem)
{
    const ConstEffectPtr simple = PhotoCore::EffectSettingsSimple::Create(std::make_shared<Proc::SettingsEffectAcid>());
    SettingsEffectMaskBlender left;
    left.SetForegroundEffect(simple);
    SettingsEffectMaskBlender right;
    right.SetForegroundEffect(simple);
    EXPECT_EQ(left, right);
    right.SetForegroundEffects({simple->Clone()});
    EXPECT_NE(left, right);
}

struct EmptinessRow
{
    const char* name;
    Effects foreground;
    Effects background;
    int strength;
    bool empty;
};

class SettingsEffectMaskBlenderEmptiness : public testing::TestWithParam<EmptinessRow>
{};

TEST_P(SettingsEffectMaskBlenderEmptiness, AsksTheParametersOfEveryEffect)
{
    SettingsEffectMaskBlender blender;
    blender.SetForegroundEffects(GetParam().foreground);
    blender.SetBackgroundEffects(GetParam().background);
    blender.SetBlendingStrength(GetParam().strength);
    EXPECT_EQ(blender.IsEmpty(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, SettingsEffectMaskBlenderEmptiness,
    testing::Values(
        EmptinessRow{"NoEffectsAtAnyStrength", {}, {}, 100, true},
        // A default acid wrapper is not empty itself, but its parameters are.
        EmptinessRow{"EffectsWithEmptyParameters", {Acid(0)}, {PhotoCore::ColorBalanceSettings::CreateBase()}, 0, true},
        EmptinessRow{"ANonEmptyEffectAtFullStrength", {}, {Acid(3)}, 255, true},
        EmptinessRow{"ANonEmptyEffectJustBelow", {Acid(3)}, {}, 254, false},
        EmptinessRow{"ANonEmptyEffectAtNoStrength", {Acid(0), Acid(3)}, {}, 0, false},
        // Read back from storage, a simple effect carries no parameters: it
        // changes nothing.
        EmptinessRow{"AnEffectWithoutParameters", {PhotoCore::EffectSettingsSimple::CreateBase()}, {}, 0, true}),
    Testing::RowName());

TEST(SettingsEffectMaskBlender, EffectsWithoutParametersAreNeverMatched)
{
    SettingsEffectMaskBlender blender;
    const ConstEffectPtr restored = PhotoCore::EffectSettingsSimple::CreateBase();
    blender.SetForegroundEffects({restored});
    EXPECT_FALSE(blender.EraseForegroundEffect("effectSettingsSimple"));
    blender.SetForegroundEffect(PhotoCore::EffectSettingsSimple::CreateBase());
    EXPECT_EQ(blender.GetForegroundEffects().size(), 2u);
    EXPECT_EQ(blender.GetForegroundEffects().back(), restored);
}

} // namespace
