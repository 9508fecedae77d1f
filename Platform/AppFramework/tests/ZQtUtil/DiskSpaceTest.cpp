#include "ZQtUtil/DiskSpace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(DiskSpace, AFolderYetToBeMadeIsAskedOnItsParentsDrive)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int64_t existing = Util::GetAvailableDiskSpace(ioPath(folder.path().toStdString()));
    EXPECT_GT(existing, 0);
    EXPECT_GT(Util::GetAvailableDiskSpace(ioPath(folder.filePath("a/b/c").toStdString())), 0);
}

TEST(DiskSpace, AReplacementAnswersUntilItIsRemoved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ioPath path(folder.path().toStdString());
    Util::SetAvailableDiskSpaceFunction([](const ioPath&) { return int64_t(42); });
    EXPECT_EQ(Util::GetAvailableDiskSpace(path), 42);
    Util::SetAvailableDiskSpaceFunction(nullptr);
    EXPECT_GT(Util::GetAvailableDiskSpace(path), 42);
}

} // namespace
