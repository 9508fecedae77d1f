#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::StatisticSettings;

namespace {

TEST(StatisticSettings, ANamedEventIsSentByTheCoreEveryTime)
{
    const StatisticSettings statistic("CROP", {{"WIDTH_TO_HEIGHT", "1.5"}});
    EXPECT_EQ(statistic.GetName(), "CROP");
    EXPECT_EQ(statistic.GetUserName(), "");
    EXPECT_EQ(statistic.GetSettings(), (StatisticSettings::Parameters{{"WIDTH_TO_HEIGHT", "1.5"}}));
    EXPECT_TRUE(statistic.NeedSendByCore());
    EXPECT_FALSE(statistic.IsTrackOnce());
    EXPECT_TRUE(statistic.GetFilteredEffects().empty());
}

TEST(StatisticSettings, AddSettingKeepsOneValuePerKeyAndSendsFlagsAsWords)
{
    StatisticSettings statistic;
    statistic.AddSetting("SOURCE", std::string("TOOLBAR"));
    statistic.AddSetting("SOURCE", "HOTKEY_ARROW");
    statistic.AddSetting("SAVE_PROPORTION", true);
    statistic.AddSetting("FIRST_START", false);
    EXPECT_EQ(
        statistic.GetSettings(),
        (StatisticSettings::Parameters{{"FIRST_START", "NO"}, {"SAVE_PROPORTION", "YES"}, {"SOURCE", "HOTKEY_ARROW"}}));
}

TEST(StatisticSettings, CopiesAndMovesTakeEveryField)
{
    StatisticSettings original("EFFECT_APPLIED");
    original.SetUserName("ana");
    original.SetTrackOnce(true);
    original.SetSendByCore(false);
    original.SetFilteredEffects({"EFFECT_CROP"});
    original.AddSetting("EFFECT_NAME", "Sepia");
    const StatisticSettings copy(original);
    StatisticSettings moved(std::move(original));
    for (const StatisticSettings* s : std::initializer_list<const StatisticSettings*>{&copy, &moved}) {
        EXPECT_EQ(s->GetName(), "EFFECT_APPLIED");
        EXPECT_EQ(s->GetUserName(), "ana");
        EXPECT_TRUE(s->IsTrackOnce());
        EXPECT_FALSE(s->NeedSendByCore());
        EXPECT_EQ(s->GetFilteredEffects(), std::vector<std::string>{"EFFECT_CROP"});
        EXPECT_EQ(s->GetSettings().at("EFFECT_NAME"), "Sepia");
    }
}

} // namespace
