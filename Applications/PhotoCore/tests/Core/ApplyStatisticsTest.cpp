// The usage event that ends an apply and the report of a failed one.
#include "Applications/PhotoCore/Core/ApplyStatistics.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using PhotoCore::AppliedStatistic;
using PhotoCore::EffectsSettings;
using PhotoCore::IStatisticsEventHandler;
using Parameters = std::map<std::string, std::string>;

namespace {

struct JoinRow
{
    const char* name;
    std::string text;
    std::string tail;
    std::string expected;
};

class JoinStatisticName : public testing::TestWithParam<JoinRow>
{};

TEST_P(JoinStatisticName, DropsDollarsAndAppendsTheTailToWhatIsLeft)
{
    EXPECT_EQ(PhotoCore::JoinStatisticName(GetParam().text, GetParam().tail), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, JoinStatisticName,
                         testing::Values(JoinRow{"DollarRemoved", "A$B", "_APPLIED", "AB_APPLIED"},
                                         JoinRow{"EveryDollarRemoved", "$A$$B$", "_X", "AB_X"},
                                         JoinRow{"EmptyTextGetsNoTail", "", "_APPLIED", ""},
                                         JoinRow{"OnlyDollarsGetNoTail", "$$", "_APPLIED", ""},
                                         JoinRow{"EmptyTail", "A$B", "", "AB"}),
                         Testing::RowName());

struct StatisticCall
{
    std::string operation;
    std::string name;
    Parameters parameters;
};

struct RecordingSink : IStatisticsEventHandler
{
    void TrackEventString(const std::string& name, const Parameters& parameters) override
    {
        if (throws)
            throw std::runtime_error("sink failed");
        calls.push_back({"track", name, parameters});
    }
    void TrackOnceEventString(const std::string& name, const Parameters& parameters) override
    {
        calls.push_back({"once", name, parameters});
    }
    void ResetCache() override {}
    std::vector<StatisticCall> calls;
    bool throws = false;
};

boost::intrusive_ptr<PhotoCore::IEffectSettings> Effect(const std::string& classId)
{
    return PhotoCore::IEffectSettings::CreateEffectSettings(classId);
}

class ApplyStatistic : public testing::Test
{
protected:
    ApplyStatistic() { handlers.RegisterEventHandler(&sink); }
    ~ApplyStatistic() override { handlers.UnregisterEventHandler(&sink); }

    EffectsSettings Named(const std::string& name) const
    {
        EffectsSettings effects(Effect(Proc::SettingsEffectBlur::CLASS_ID));
        effects.StatisticsSettings().SetName(name);
        return effects;
    }

    RecordingSink sink;
    PhotoCore::StatisticsEventHandlerList handlers;
};

TEST_F(ApplyStatistic, IsNamedAfterTheSettingsWithoutDollarsAndTheOutcome)
{
    EffectsSettings effects = Named("A$B");
    effects.StatisticsSettings().SetSendByCore(false);

    EXPECT_EQ(PhotoCore::MakeApplyStatistic(handlers, effects, true).name, "AB_APPLIED");
    EXPECT_EQ(PhotoCore::MakeApplyStatistic(handlers, effects, false).name, "AB_CANCELED");
    EXPECT_TRUE(sink.calls.empty()) << "kept for the caller, not sent";
}

TEST_F(ApplyStatistic, SentByTheCoreThroughTheOperationTheSettingsAskFor)
{
    EffectsSettings effects = Named("FOCUS");
    const AppliedStatistic sent = PhotoCore::MakeApplyStatistic(handlers, effects, true);
    effects.StatisticsSettings().SetTrackOnce(true);
    PhotoCore::MakeApplyStatistic(handlers, effects, true);

    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].operation, "track");
    EXPECT_EQ(sink.calls[0].name, "FOCUS_APPLIED");
    EXPECT_EQ(sink.calls[0].parameters, sent.parameters);
    EXPECT_EQ(sink.calls[1].operation, "once");
}

TEST_F(ApplyStatistic, WithoutANameOrForTheBackgroundRemovalNothingIsMadeOrSent)
{
    for (const std::string& name : {std::string(), IStatisticsEventHandler::NAME_BACKGROUND_RM}) {
        const AppliedStatistic statistic = PhotoCore::MakeApplyStatistic(handlers, Named(name), true);
        EXPECT_TRUE(statistic.IsEmpty()) << name;
    }
    EXPECT_TRUE(sink.calls.empty());
    // Only its applied event is left out.
    EXPECT_EQ(PhotoCore::MakeApplyStatistic(handlers, Named(IStatisticsEventHandler::NAME_BACKGROUND_RM), false).name,
              IStatisticsEventHandler::NAME_BACKGROUND_RM + "_CANCELED");
}

TEST_F(ApplyStatistic, ListsTheEffectsNotFilteredAndTheCallersSettingsWin)
{
    EffectsSettings effects = Named("EFFECTS_MENU");
    effects.Effects().push_back(Effect(Proc::SettingsEffectFlip::CLASS_ID));
    effects.StatisticsSettings().SetSendByCore(false);

    const AppliedStatistic both = PhotoCore::MakeApplyStatistic(handlers, effects, true);
    EXPECT_EQ(both.parameters.at("EFFECTS"),
              Proc::SettingsEffectBlur::CLASS_ID + "," + Proc::SettingsEffectFlip::CLASS_ID);

    effects.StatisticsSettings().SetFilteredEffects({Proc::SettingsEffectBlur::CLASS_ID});
    EXPECT_EQ(PhotoCore::MakeApplyStatistic(handlers, effects, true).parameters.at("EFFECTS"),
              Proc::SettingsEffectFlip::CLASS_ID);

    effects.StatisticsSettings().SetSettings({{"EFFECTS", "mine"}});
    EXPECT_EQ(PhotoCore::MakeApplyStatistic(handlers, effects, true).parameters.at("EFFECTS"), "mine");
}

// An effect list may hold an empty place; the report passes over it.
TEST_F(ApplyStatistic, AnEmptyPlaceInTheListIsPassedOver)
{
    EffectsSettings effects = Named("EFFECTS_MENU");
    effects.Effects().insert(effects.Effects().begin(), nullptr);

    const AppliedStatistic statistic = PhotoCore::MakeApplyStatistic(handlers, effects, true);

    EXPECT_EQ(statistic.parameters.at("EFFECTS"), Proc::SettingsEffectBlur::CLASS_ID);
}

TEST_F(ApplyStatistic, TheSettingsAreShapedByTheRuleOfTheEvent)
{
    EffectsSettings effects = Named(IStatisticsEventHandler::NAME_RESIZE);
    effects.StatisticsSettings().SetSettings({{"UNITS", "3"}});

    const AppliedStatistic statistic = PhotoCore::MakeApplyStatistic(handlers, effects, true);

    EXPECT_EQ(statistic.parameters.at("UNITS"), "inches");
}

TEST_F(ApplyStatistic, AFailingSinkNeverFailsTheApply)
{
    sink.throws = true;
    AppliedStatistic statistic;
    EXPECT_NO_THROW(statistic = PhotoCore::MakeApplyStatistic(handlers, Named("FOCUS"), true));
    EXPECT_TRUE(statistic.IsEmpty());
}

struct RecordingCoreHandler : PhotoCore::ICoreEventHandler
{
    void Throw(const ThrowEvent& event) override { events.push_back(event); }
    void Wait(bool) override {}
    void Saved(const SavedEvent&) override {}
    std::vector<ThrowEvent> events;
};

class FailureReport : public testing::Test
{
protected:
    FailureReport() { handlers.RegisterEventHandler(&handler); }
    ~FailureReport() override { handlers.UnregisterEventHandler(&handler); }

    RecordingCoreHandler handler;
    PhotoCore::CoreEventHandlerList handlers;
    const std::exception_ptr error = std::make_exception_ptr(std::runtime_error("effect failed"));
};

TEST_F(FailureReport, IsNamedAfterTheStatisticsWithTheirParametersAddedToTheErrorParameters)
{
    EffectsSettings effects(Effect(Proc::SettingsEffectBlur::CLASS_ID));
    effects.StatisticsSettings().SetName("A$B");

    PhotoCore::PublishThrowEvent(handlers, error, PhotoCore::IToolsId::ADJUST, effects, {{"IMAGE_SIZE", "4x3"}});

    ASSERT_EQ(handler.events.size(), 1u);
    const PhotoCore::ICoreEventHandler::ThrowEvent& event = handler.events[0];
    EXPECT_EQ(event.error, error);
    EXPECT_EQ(event.name, "AB");
    EXPECT_EQ(event.parameters.at("IMAGE_SIZE"), "4x3");
    EXPECT_EQ(event.parameters.at("EFFECTS"), Proc::SettingsEffectBlur::CLASS_ID);
}

TEST_F(FailureReport, WithoutAStatisticsNameIsNamedAfterTheTool)
{
    PhotoCore::PublishThrowEvent(handlers, error, PhotoCore::IToolsId::TRANSFORM_CROP, EffectsSettings(), {});

    ASSERT_EQ(handler.events.size(), 1u);
    EXPECT_EQ(handler.events[0].name, "TRANSFORMCROP");
}

} // namespace
