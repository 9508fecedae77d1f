// The statistics tables translate what tools and shapes report into the
// vocabulary of the statistics sink; a lookup either finds its row exactly or
// leaves the value alone. The rules built on them shape an event's map.
#include "Applications/PhotoCore/CoreSettings/Details/StatisticTables.h"

#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Orvane;
using PhotoCore::StatisticRule;

namespace {

struct LookupRow
{
    const char* name;
    const std::map<std::string, std::string>* table;
    std::string key;
    std::optional<std::string> value; // none: the key finds no row
};

class StatisticValueTable : public testing::TestWithParam<LookupRow>
{};

TEST_P(StatisticValueTable, FindsExactlyItsRows)
{
    const LookupRow& row = GetParam();
    if (!row.value) {
        EXPECT_EQ(row.table->count(row.key), 0u);
        return;
    }
    const auto found = row.table->find(row.key);
    ASSERT_NE(found, row.table->end()) << "no row";
    EXPECT_EQ(found->second, *row.value);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, StatisticValueTable,
    testing::Values(LookupRow{"LineStyleDashDot", &PhotoCore::LineStyleValues, "3", "DASH-DOT"},
                    LookupRow{"LineStyleLastRow", &PhotoCore::LineStyleValues, "4", "DASH-DOT-DOT"},
                    LookupRow{"LineStylePastTheEnd", &PhotoCore::LineStyleValues, "5", std::nullopt},
                    // Keys are compared as text, not as numbers.
                    LookupRow{"LineStyleLeadingZero", &PhotoCore::LineStyleValues, "01", std::nullopt},
                    LookupRow{"FlagYesInverted", &PhotoCore::InvertedFlagValues, "YES", "NO"},
                    LookupRow{"FlagNoInverted", &PhotoCore::InvertedFlagValues, "NO", "YES"},
                    LookupRow{"FlagLowerCase", &PhotoCore::InvertedFlagValues, "yes", std::nullopt},
                    LookupRow{"SelectionPolygon", &PhotoCore::PainterToolNamesForSelections,
                              PhotoCore::SettingsPainterSelPolygon::CLASS_ID, "POLIGONAL_LASSO"},
                    LookupRow{"SelectionCloneStamp", &PhotoCore::PainterToolNamesForSelections,
                              PhotoCore::SettingsPainterClone::CLASS_ID, "STAMP"},
                    LookupRow{"SelectionNotAnEffectBrush", &PhotoCore::PainterToolNamesForSelections,
                              PhotoCore::SettingsPainterEffectBrush::CLASS_ID, std::nullopt},
                    LookupRow{"PackageRectangleIsFrame", &PhotoCore::PainterToolNamesForEffectsPackages,
                              PhotoCore::SettingsPainterOneInputEffectRectangle::CLASS_ID, "FRAME"},
                    LookupRow{"RetouchFaceIsAuto", &PhotoCore::PainterToolNamesForRetouch, "typePaintFace", "AUTO"},
                    LookupRow{"UnitPoints", &PhotoCore::ResizeUnitStatisticValues, "5", "points"},
                    LookupRow{"UnitPastTheEnd", &PhotoCore::ResizeUnitStatisticValues, "6", std::nullopt},
                    LookupRow{"UnitNegative", &PhotoCore::ResizeUnitStatisticValues, "-1", std::nullopt}),
    Testing::RowName());

TEST(StatisticTables, ShapeRowsCarryTheirOwnValueMaps)
{
    EXPECT_EQ(PhotoCore::ShapePropertyStatistics.at("Style").values, PhotoCore::LineStyleValues);
    EXPECT_EQ(PhotoCore::ShapePropertyStatistics.at("Visible").values, PhotoCore::InvertedFlagValues);
    EXPECT_EQ(PhotoCore::TextShapeStatisticParams.at("Visible").newKey, "DELETED");
    EXPECT_TRUE(PhotoCore::ShapePropertyStatistics.at("Color").values.empty());
    EXPECT_EQ(PhotoCore::StatisticRules.size(), 14u);
}

TEST(StatisticRule, MadeWithoutArgumentsReportsNoParameters)
{
    std::string name = "COLLAGE";
    StatisticRule::Parameters parameters{{"a", "1"}, {"b", "2"}};
    StatisticRule().Apply(name, parameters);
    EXPECT_TRUE(parameters.empty());
    EXPECT_EQ(name, "COLLAGE");
}

TEST(StatisticRule, DropsPreparesRenamesAndKeepsTheFirstOfTwoKeysMadeOne)
{
    StatisticRule rule({"gone"},
                       {{"a", {{{"1", "one"}}, "same"}}, {"b", {{}, "same"}}, {"c", {{{"x", "ex"}}, std::string()}}},
                       "RENAMED", [](StatisticRule::Parameters& parameters) { parameters["added"] = "by prepare"; });
    std::string name = "EVENT";
    StatisticRule::Parameters parameters{{"a", "1"},    {"b", "2"},         {"c", "y"},
                                         {"gone", "3"}, {"implName", "ff"}, {"tagEffectSettingsHelper", "h"},
                                         {"kept", "4"}};
    rule.Apply(name, parameters);
    EXPECT_EQ(parameters,
              (StatisticRule::Parameters{{"added", "by prepare"}, {"c", "y"}, {"kept", "4"}, {"same", "one"}}));
    EXPECT_EQ(name, "RENAMED");
}

TEST(StatisticRule, WithAnEmptyPrepareStepStillShapesTheMap)
{
    StatisticRule rule({"gone"}, {}, std::string(), StatisticRule::Prepare());
    std::string name = "EVENT";
    StatisticRule::Parameters parameters{{"gone", "1"}, {"kept", "2"}};
    EXPECT_NO_THROW(rule.Apply(name, parameters));
    EXPECT_EQ(parameters, (StatisticRule::Parameters{{"kept", "2"}}));
}

} // namespace
