#include "AppKernel/URLKeys.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane;

namespace {

TEST(URLKeys, FiftyKeysNumberedFromOneWithDistinctStrings)
{
    ASSERT_EQ(URLKeyNames.size(), 50u);
    std::set<std::string> strings;
    int expected = 1;
    for (const auto& [key, text] : URLKeyNames) {
        EXPECT_EQ(static_cast<int>(key), expected++);
        EXPECT_TRUE(strings.insert(text).second) << text;
    }
    EXPECT_THROW(URLKeyNames.at(static_cast<URLKeys>(0)), std::out_of_range);
    EXPECT_THROW(URLKeyNames.at(static_cast<URLKeys>(51)), std::out_of_range);
}

TEST(URLKeys, EnumeratorsCarryTheirKeyStrings)
{
    const struct
    {
        URLKeys key;
        int value;
        const char* text;
    } rows[] = {
        {HOMEPAGE_URL_menu, 1, "HOMEPAGE_URL_menu"},
        {FEEDBACK_URL_POST, 15, "FEEDBACK_URL_POST"},
        {DOWNLOAD_MEDIA_CONTENT_URL, 33, "DOWNLOAD_MEDIA_CONTENT_URL"},
        {COLLECT_EMAIL_URL, 37, "COLLECT_EMAIL_URL"},
        {FAQ_URL, 44, "FAQ_URL"},
        {RESTORE_OLD_PHOTO_URL_menu, 50, "RESTORE_OLD_PHOTO_URL_menu"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(static_cast<int>(row.key), row.value);
        EXPECT_EQ(URLKeyNames.at(row.key), row.text);
    }
}

} // namespace
