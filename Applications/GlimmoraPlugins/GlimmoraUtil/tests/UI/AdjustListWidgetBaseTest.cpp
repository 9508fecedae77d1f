#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AdjustListWidgetBase.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectsPackageWithBrushSettings.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

class RecordingStatistics : public PhotoCore::IStatisticsEventHandler
{
public:
    void TrackEventString(const std::string& name, const std::map<std::string, std::string>&) override
    {
        events.push_back("plain " + name);
    }
    void TrackOnceEventString(const std::string& name, const std::map<std::string, std::string>& parameters) override
    {
        events.push_back("once " + name + " " + parameters.at(KEY_EFFECT_INTENCITY));
    }
    void ResetCache() override {}

    std::vector<std::string> events;
};

class Control : public AdjustListWidgetBase
{
public:
    Control() : AdjustListWidgetBase("PACKAGE_EXPOSURE", "EXPOSURE") {}

    void UpdateFromSettings(const PhotoCore::EffectsSettings&) override {}
    void CommitEffect(bool) override {}
    std::map<std::string, std::string> GetStatisticParameters() override
    {
        return {{PhotoCore::IStatisticsEventHandler::KEY_EFFECT_INTENCITY, std::to_string(value)}};
    }

    using AdjustListWidgetBase::BeforeEffectApplied;
    using AdjustListWidgetBase::GetEffectSettings;
    using AdjustListWidgetBase::IsEffectApplied;
    using AdjustListWidgetBase::ResetEffectApplyed;
    using AdjustListWidgetBase::SendStatistics;
    using AdjustListWidgetBase::SetEffectApplyed;

    int value = 40;
};

std::shared_ptr<Testing::MockWorkspaceController> ControllerWith(PhotoCore::IStatisticsEventHandler* statistics)
{
    auto controller = std::make_shared<NiceMock<Testing::MockWorkspaceController>>();
    ON_CALL(*controller, GetStatisticsEventHandler()).WillByDefault(Return(statistics));
    return controller;
}

TEST(AdjustListWidgetBase, EachHandlerGetsOneAppliedEventPerSend)
{
    RecordingStatistics first;
    RecordingStatistics second;
    auto one = ControllerWith(&first);
    auto other = ControllerWith(&second);
    Control control;
    control.SetWorkspaceController(one);
    control.SetWorkspaceController(one);
    control.SetWorkspaceController(other);
    control.SendStatistics();
    EXPECT_EQ(first.events, std::vector<std::string>{"once EXPOSURE_APPLIED 40"})
        << "a controller set twice registers once";
    EXPECT_EQ(second.events, std::vector<std::string>{"once EXPOSURE_APPLIED 40"});
}

TEST(AdjustListWidgetBase, ExpiredOrEmptyControllerRegistersNothing)
{
    RecordingStatistics statistics;
    Control control;
    {
        auto gone = ControllerWith(&statistics);
        std::weak_ptr<IWorkspaceController> weak = gone;
        gone.reset();
        control.SetWorkspaceController(weak);
    }
    control.SetWorkspaceController(std::weak_ptr<IWorkspaceController>());
    control.SendStatistics();
    EXPECT_TRUE(statistics.events.empty());
}

TEST(AdjustListWidgetBase, EmptyEffectsStillGiveOneMaskBlenderUnderThePackageName)
{
    const Control control;
    const PhotoCore::EffectsSettings settings = control.GetEffectSettings({}, true, 3);
    ASSERT_EQ(settings.Effects().size(), 1u);
    EXPECT_EQ(settings.PackageSettings().GetPackageName(), "PACKAGE_EXPOSURE");
    EXPECT_TRUE(settings.GetWaitApply());
    auto blender = boost::dynamic_pointer_cast<const PhotoCore::EffectsPackageWithBrushSettings>(settings.Effects()[0]);
    ASSERT_TRUE(blender);
    const PhotoCore::SettingsEffectMaskBlender& parameters = blender->GetTypedSettings();
    EXPECT_TRUE(parameters.GetUseExternalMask());
    EXPECT_TRUE(parameters.GetSwapFramesIfMaskFound());
    EXPECT_EQ(parameters.GetBackgroundFrameIndex(), 3u);
    EXPECT_TRUE(parameters.GetBackgroundEffects().empty());
    EXPECT_FALSE(control.GetEffectSettings({}, false, 0).GetWaitApply());
}

TEST(AdjustListWidgetBase, EffectsGoIntoTheBlendersList)
{
    const Control control;
    const PhotoCore::EffectsSettings inner = control.GetEffectSettings({}, false, 0);
    const PhotoCore::EffectsSettings outer = control.GetEffectSettings({inner.Effects()[0]}, false, 0);
    auto blender = boost::dynamic_pointer_cast<const PhotoCore::EffectsPackageWithBrushSettings>(outer.Effects()[0]);
    ASSERT_TRUE(blender);
    ASSERT_EQ(blender->GetTypedSettings().GetBackgroundEffects().size(), 1u);
    EXPECT_EQ(blender->GetTypedSettings().GetBackgroundEffects()[0], inner.Effects()[0]);
}

TEST(AdjustListWidgetBase, FlagAndCallback)
{
    Control control;
    EXPECT_EQ(control.GetPackageName(), "PACKAGE_EXPOSURE");
    EXPECT_FALSE(control.IsEffectApplied());
    control.SetEffectApplyed(true);
    EXPECT_TRUE(control.IsEffectApplied());
    control.ResetEffectApplyed();
    EXPECT_FALSE(control.IsEffectApplied());

    EXPECT_THROW(control.BeforeEffectApplied(), std::bad_function_call);
    int calls = 0;
    control.SetBeforeEffectApply([&] { ++calls; });
    control.BeforeEffectApplied();
    EXPECT_EQ(calls, 1);
}

} // namespace
