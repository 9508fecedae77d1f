#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "TestSupport/Basics/RowName.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

std::shared_ptr<App::IApplicationSettingsManager> settings()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance())->GetSettingsManager();
}

struct AppendCase
{
    const char* name;
    std::string stored;
    QString appended;
    bool written;
    std::string storedAfter;
};

class CustomColorAppend : public ::testing::TestWithParam<AppendCase>
{};

TEST_P(CustomColorAppend, StoredList)
{
    const AppendCase& row = GetParam();
    settings()->SetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, row.stored);
    EXPECT_EQ(appendCustomColor(row.appended), row.written);
    EXPECT_EQ(settings()->GetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, "missing"), row.storedAfter);
}

const AppendCase kAppends[] = {
    {"FirstColour", "", "#123456", true, "#123456"},
    {"NewestFirst", "#654321", "#123456", true, "#123456|#|#654321"},
    {"PaletteRed", "#654321", "#ff0000", false, "#654321"},
    {"PaletteRedInCapitals", "#654321", "#FF0000", false, "#654321"},
    {"PaletteBlack", "", "#000000", false, ""},
    {"AlreadyListedKeepsItsPlace", "#111111|#|#222222|#|#333333", "#222222", false, "#111111|#|#222222|#|#333333"},
    {"NinthDropsTheOldest", "#000001|#|#000002|#|#000003|#|#000004|#|#000005|#|#000006|#|#000007|#|#000008", "#000009",
     true, "#000009|#|#000001|#|#000002|#|#000003|#|#000004|#|#000005|#|#000006|#|#000007"},
};

INSTANTIATE_TEST_SUITE_P(CustomColors, CustomColorAppend, ::testing::ValuesIn(kAppends), Testing::RowName());

struct LoadCase
{
    const char* name;
    std::string stored;
    QStringList expected;
};

class CustomColorLoad : public ::testing::TestWithParam<LoadCase>
{};

TEST_P(CustomColorLoad, SplitsAtTheSeparator)
{
    const LoadCase& row = GetParam();
    settings()->SetString(PhotoUtil::Settings::USER_CUSTOM_COLORS, row.stored);
    EXPECT_EQ(Glimmora::loadCustomColors(), row.expected);
}

const LoadCase kLoads[] = {
    {"Empty", "", {}},
    {"Two", "#123456|#|#654321", {"#123456", "#654321"}},
    {"EmptyPartsSkipped", "a|#||#|b", {"a", "b"}},
    {"SeparatorOnly", "|#|", {}},
};

INSTANTIATE_TEST_SUITE_P(CustomColors, CustomColorLoad, ::testing::ValuesIn(kLoads), Testing::RowName());

TEST(CustomColorsTest, PaletteIsEightRowsOfNineWithRedAtRowTwo)
{
    const auto& palette = Glimmora::paletteColors();
    EXPECT_EQ(palette[0], QColor(Qt::white));
    EXPECT_EQ(palette[8], QColor(Qt::black));
    EXPECT_EQ(palette[9], QColor(255, 0, 0));
    EXPECT_EQ(palette[71], QColor("#390023"));
    for (const QColor& color : palette)
        EXPECT_TRUE(color.isValid());
}

} // namespace
