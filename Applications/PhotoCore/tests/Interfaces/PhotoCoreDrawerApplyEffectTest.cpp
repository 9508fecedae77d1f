// The apply overloads that the drawer interface implements itself: each wraps
// its argument into what the next one takes and hands the call on unchanged.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/tests/Interfaces/FakePhotoCore.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectFlip.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using PhotoCore::EffectsSettings;
using PhotoCore::IEffectSettings;
using PhotoCore::IPhotoCoreDrawer;
using PhotoCore::Fakes::FakePhotoCore;

namespace {

boost::intrusive_ptr<IEffectSettings> MakeBlur(int kernel)
{
    boost::intrusive_ptr<IEffectSettings> blur =
        IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
    dynamic_cast<Proc::SettingsEffectBlur&>(blur->GetEffectSettingsRef()).SetKernelLength(kernel);
    return blur;
}

/// A core whose effect-list overload is replaced, to show that the
/// single-effect overload reaches a replacement.
class ListOverloadCore : public FakePhotoCore
{
public:
    using FakePhotoCore::ApplyEffect;
    ShapeFrames ApplyEffect(Frames& frames, EffectsSettings& effects, ApplyEffectMode mode) override
    {
        listCalls.push_back(effects);
        return {};
    }
    std::vector<EffectsSettings> listCalls;
};

class DrawerApplyEffect : public testing::Test
{
protected:
    boost::intrusive_ptr<FakePhotoCore> core{new FakePhotoCore};
    IPhotoCoreDrawer& drawer = *core;
    IPhotoCoreDrawer::Frames frames{2};
};

TEST_F(DrawerApplyEffect, OneEffectRunsAsADefaultStateHoldingOnlyThatEffect)
{
    core->framesResult.emplace_back(PhotoCore::ShapeInfo(), nullptr);
    const boost::intrusive_ptr<IEffectSettings> blur = MakeBlur(7);

    const IPhotoCoreDrawer::ShapeFrames result =
        drawer.ApplyEffect(frames, blur, IPhotoCoreDrawer::CONVERT_TO_WORKING_FORMAT);

    ASSERT_EQ(core->framesCalls.size(), 1u);
    const FakePhotoCore::FramesCall& call = core->framesCalls[0];
    EXPECT_EQ(call.frames, &frames);
    EXPECT_EQ(call.mode, IPhotoCoreDrawer::CONVERT_TO_WORKING_FORMAT);
    EXPECT_TRUE(call.settings.SettingsEffects() == EffectsSettings(blur));
    ASSERT_EQ(call.settings.SettingsEffects().Effects().size(), 1u);
    EXPECT_NE(call.settings.SettingsEffects().Effects()[0], blur) << "the state holds a copy, not the caller's object";
    EXPECT_EQ(result.size(), 1u);
}

TEST_F(DrawerApplyEffect, OneEffectGivesWhatTheListOfThatEffectGives)
{
    const boost::intrusive_ptr<IEffectSettings> blur = MakeBlur(5);
    EffectsSettings list(blur);

    drawer.ApplyEffect(frames, blur, IPhotoCoreDrawer::KEEP_FORMAT);
    drawer.ApplyEffect(frames, list, IPhotoCoreDrawer::KEEP_FORMAT);

    ASSERT_EQ(core->framesCalls.size(), 2u);
    EXPECT_TRUE(core->framesCalls[0].settings.SettingsEffects() == core->framesCalls[1].settings.SettingsEffects());
    EXPECT_EQ(core->framesCalls[0].mode, core->framesCalls[1].mode);
}

TEST_F(DrawerApplyEffect, OneEffectReachesAReplacedListOverload)
{
    boost::intrusive_ptr<ListOverloadCore> replaced(new ListOverloadCore);
    IPhotoCoreDrawer& replacedDrawer = *replaced;

    replacedDrawer.ApplyEffect(frames, MakeBlur(3), IPhotoCoreDrawer::KEEP_FORMAT);

    ASSERT_EQ(replaced->listCalls.size(), 1u);
    EXPECT_TRUE(replaced->listCalls[0] == EffectsSettings(MakeBlur(3)));
    EXPECT_TRUE(replaced->framesCalls.empty());
}

TEST_F(DrawerApplyEffect, EffectListLeavesTheCallersListAsItWas)
{
    EffectsSettings list(MakeBlur(9));
    list.Effects().push_back(IEffectSettings::CreateEffectSettings(Proc::SettingsEffectFlip::CLASS_ID));
    const EffectsSettings before(list);
    const auto firstObject = list.Effects()[0];

    drawer.ApplyEffect(frames, list, IPhotoCoreDrawer::KEEP_FORMAT);

    EXPECT_TRUE(list == before);
    EXPECT_EQ(list.Effects()[0], firstObject);
    ASSERT_EQ(core->framesCalls.size(), 1u);
    EXPECT_TRUE(core->framesCalls[0].settings.SettingsEffects() == before);
}

TEST_F(DrawerApplyEffect, FailureOfTheFrameApplyReachesTheCaller)
{
    struct FailingCore : FakePhotoCore
    {
        ShapeFrames ApplyEffectToFrames(Frames&, const PhotoCore::SettingsCore&, ApplyEffectMode) override
        {
            throw std::runtime_error("effect failed");
        }
    };
    boost::intrusive_ptr<FailingCore> failing(new FailingCore);
    IPhotoCoreDrawer& failingDrawer = *failing;

    EXPECT_THROW(failingDrawer.ApplyEffect(frames, MakeBlur(3), IPhotoCoreDrawer::KEEP_FORMAT), std::runtime_error);
}

TEST_F(DrawerApplyEffect, OneEffectAsTheNextStateGoesThroughTheListApplyWithItsOrder)
{
    const IPhotoCoreDrawer::EffectOrder order{{Proc::SettingsEffectBlur::CLASS_ID, 2}};

    drawer.ApplyEffect(MakeBlur(11), order);

    ASSERT_EQ(core->applyCalls.size(), 1u);
    EXPECT_TRUE(core->applyCalls[0].effects == EffectsSettings(MakeBlur(11)));
    EXPECT_EQ(core->applyCalls[0].order, order);
}

} // namespace
