#include "XylAppLocations/AppLocations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Orvane;

namespace {

class AppLocationsTest : public ::testing::Test
{
protected:
    void TearDown() override { Core::AppLocations::GetLocations().SetApplicationFolder(ioPath()); }
};

TEST_F(AppLocationsTest, ApplicationFolderIsTheExecutablesFolder)
{
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Core::AppLocations::GetLocations().GetApplicationFolder().utf8string(),
              executable.parent_path().string());
}

TEST_F(AppLocationsTest, SetFolderReplacesApplicationAndBundleFolderUntilReset)
{
    auto& locations = Core::AppLocations::GetLocations();
    const std::string before = locations.GetApplicationFolder().utf8string();

    locations.SetApplicationFolder(ioPath("/opt/orvane"));
    EXPECT_EQ(locations.GetApplicationFolder().utf8string(), "/opt/orvane");
    EXPECT_EQ(locations.GetBundleResourceFolder().utf8string(), "/opt/orvane");

    locations.SetApplicationFolder(ioPath());
    EXPECT_EQ(locations.GetApplicationFolder().utf8string(), before);
}

TEST_F(AppLocationsTest, AppLocalDataFolderLiesUnderTheUsersDataHome)
{
    // The test main points XDG_DATA_HOME at a temporary folder.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    const std::string folder = Core::AppLocations::GetLocations().GetAppLocalDataFolder().utf8string();
    EXPECT_EQ(folder.rfind(dataHome, 0), 0u) << folder;
}

TEST_F(AppLocationsTest, GetLocationsIsOneObject)
{
    EXPECT_EQ(&Core::AppLocations::GetLocations(), &Core::AppLocations::GetLocations());
}

} // namespace
