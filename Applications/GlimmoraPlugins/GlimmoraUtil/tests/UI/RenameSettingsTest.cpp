#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RenameSettings.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const QDateTime kFifthOfMarch(QDate(2021, 3, 5), QTime(14, 7, 9));

struct RenameCase
{
    const char* name;
    RenameSettingsMode mode;
    RenameSettings::Where where;
    const char* text;
    const char* number;
    std::vector<const char*> paths;
    std::vector<const char*> expected;
};

class Rename : public ::testing::TestWithParam<RenameCase>
{};

TEST_P(Rename, GivesTheNewPaths)
{
    const RenameCase& row = GetParam();
    RenameSettings rename(row.text, row.number);
    rename.SetMode(row.mode).SetWhere(row.where);
    for (size_t i = 0; i < row.paths.size(); ++i)
        EXPECT_EQ(rename(row.paths[i], kFifthOfMarch), QString(row.expected[i])) << row.paths[i];
}

const RenameCase kRenameCases[] = {
    {"NumberBefore",
     RenameSettingsMode::Number,
     RenameSettings::Before,
     "",
     "001",
     {"C:/Photos/IMG_12.jpg", "C:/Photos/IMG_13.jpg"},
     {"C:/Photos/001_IMG_12.jpg", "C:/Photos/002_IMG_13.jpg"}},
    {"NumberAfter",
     RenameSettingsMode::Number,
     RenameSettings::After,
     "",
     "001",
     {"C:/Photos/IMG_12.jpg"},
     {"C:/Photos/IMG_12_001.jpg"}},
    {"DateReplaces",
     RenameSettingsMode::Date,
     RenameSettings::Replace,
     "",
     "1",
     {"C:/Photos/IMG_12.jpg"},
     {"C:/Photos/2021_03_05.jpg"}},
    {"DateTimeAfter",
     RenameSettingsMode::DateTime,
     RenameSettings::After,
     "",
     "1",
     {"/home/me/a.png"},
     {"/home/me/a_2021_03_05-14_07_09.png"}},
    {"LastDotStartsTheExtension",
     RenameSettingsMode::Text,
     RenameSettings::Before,
     "x",
     "",
     {"/data/archive.tar.gz"},
     {"/data/x_archive.tar.gz"}},
    {"NoDotNoExtension",
     RenameSettingsMode::Text,
     RenameSettings::After,
     "x",
     "",
     {"/data/README"},
     {"/data/README_x"}},
    {"BareNameStaysBare", RenameSettingsMode::Text, RenameSettings::Before, "x", "", {"IMG_1.jpg"}, {"x_IMG_1.jpg"}},
    {"DriveRootKeepsOneSeparator",
     RenameSettingsMode::Text,
     RenameSettings::Replace,
     "new",
     "",
     {"C:/IMG_1.jpg"},
     {"C:/new.jpg"}},
    {"NumbersOutgrowTheWidth",
     RenameSettingsMode::Number,
     RenameSettings::Replace,
     "",
     "9",
     {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"},
     {"/p/9.jpg", "/p/10.jpg", "/p/11.jpg"}},
    {"NotANumberCountsFromZero",
     RenameSettingsMode::Number,
     RenameSettings::Replace,
     "",
     "abc",
     {"/p/a.jpg", "/p/b.jpg"},
     {"/p/000.jpg", "/p/001.jpg"}},
    {"PlaceholderInTheNameStaysLiteral",
     RenameSettingsMode::Text,
     RenameSettings::Before,
     "t",
     "",
     {"/p/%1.jpg", "/p/%2%1.jpg"},
     {"/p/t_%1.jpg", "/p/t_%2%1.jpg"}},
    {"EmptyTextLeavesTheUnderscore",
     RenameSettingsMode::Text,
     RenameSettings::Before,
     "",
     "",
     {"/p/a.jpg"},
     {"/p/_a.jpg"}},
};

INSTANTIATE_TEST_SUITE_P(RenameSettings, Rename, ::testing::ValuesIn(kRenameCases), Testing::RowName());

TEST(RenameSettings, NewObjectIsTextBefore)
{
    const RenameSettings rename("t", "5");
    EXPECT_EQ(rename.GetMode(), RenameSettingsMode::Text);
    EXPECT_EQ(rename.GetWhere(), RenameSettings::Before);
    EXPECT_FALSE(rename.IsMutable());
}

TEST(RenameSettings, ResetStartsTheNextBatchAtTheFirstNumber)
{
    RenameSettings rename("", "01");
    rename.SetMode(RenameSettingsMode::Number).SetWhere(RenameSettings::Replace);
    EXPECT_TRUE(rename.IsMutable());
    rename("/p/a.jpg", kFifthOfMarch);
    rename("/p/b.jpg", kFifthOfMarch);
    rename.Reset();
    EXPECT_EQ(rename("/p/c.jpg", kFifthOfMarch), "/p/01.jpg");
    const RenameSettings copy(rename);
    EXPECT_EQ(copy("/p/d.jpg", kFifthOfMarch), "/p/02.jpg") << "a copy takes the counter along";
}

TEST(RenameSettings, UnknownValuesThrow)
{
    RenameSettings mode("", "1");
    mode.SetMode(static_cast<RenameSettingsMode>(7));
    try {
        mode("/p/a.jpg", kFifthOfMarch);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Unknown rename mode");
    }

    RenameSettings where("", "1");
    where.SetMode(RenameSettingsMode::Number).SetWhere(static_cast<RenameSettings::Where>(9));
    EXPECT_THROW(where("/p/a.jpg", kFifthOfMarch), std::logic_error);
    where.SetWhere(RenameSettings::Replace);
    EXPECT_EQ(where("/p/a.jpg", kFifthOfMarch), "/p/2.jpg") << "the number was used before the placement failed";
}

} // namespace
