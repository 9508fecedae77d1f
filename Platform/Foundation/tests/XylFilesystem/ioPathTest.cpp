#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(ioPath, KeepsUtf8TextAndJoins)
{
    ioPath folder(std::string("/home/me/Bilder \xc3\xa4\xc3\xb6"));
    EXPECT_TRUE(folder.is_absolute());
    folder /= ioPath("holiday.jpg");
    EXPECT_EQ(folder.utf8string(), "/home/me/Bilder \xc3\xa4\xc3\xb6/holiday.jpg");
    EXPECT_EQ(folder.extension(), ".jpg");
    EXPECT_EQ(folder.filename().utf8string(), "holiday.jpg");
    EXPECT_EQ(folder.parent_path().utf8string(), "/home/me/Bilder \xc3\xa4\xc3\xb6");
    EXPECT_EQ((ioPath("a") / ioPath("b")).utf8string(), "a/b");
}

TEST(ioPath, EmptyRelativeAndAssignment)
{
    ioPath path;
    EXPECT_TRUE(path.empty());
    path = "relative/x.tar.gz";
    EXPECT_FALSE(path.is_absolute());
    EXPECT_EQ(path.extension(), ".gz");
    EXPECT_EQ(ioPath("noext").extension(), "");
    const ioPath copy(path);
    EXPECT_EQ(copy, path);
    ioPath moved;
    moved = std::move(path);
    EXPECT_EQ(moved.utf8string(), "relative/x.tar.gz");
    EXPECT_EQ(moved.make_preferred().utf8string(), "relative/x.tar.gz");
    path = static_cast<const char*>(nullptr);
    EXPECT_TRUE(path.empty());
}

} // namespace
