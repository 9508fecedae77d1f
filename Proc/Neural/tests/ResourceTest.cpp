#include "Proc/Neural/Resource.h"

#include "TestSupport/Basics/RowName.h"
#include "XylAppLocations/AppLocations.h"
#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Proc::Neural;

struct ResourceRow
{
    const char* name;
    std::string resource;
    const char* fileName;
};

class ResourceTest : public ::testing::TestWithParam<ResourceRow>
{};

TEST_P(ResourceTest, IsTheApplicationFolderJoinedWithTheNameAndJson)
{
    const ioPath folder = Core::AppLocations::GetLocations().GetApplicationFolder();
    EXPECT_EQ((folder / ioPath(GetParam().fileName)).utf8string(), Resource::GetName(GetParam().resource));
}

INSTANTIATE_TEST_SUITE_P(Names, ResourceTest,
                         ::testing::Values(ResourceRow{"AutoTag", Resource::AutoTag, "AutoTag.json"},
                                           ResourceRow{"Empty", "", ".json"},
                                           ResourceRow{"AlreadyJson", "AutoTag.json", "AutoTag.json.json"},
                                           ResourceRow{"KeepsCase", "autoTAG", "autoTAG.json"}),
                         Testing::RowName());

TEST(ResourceTest, FollowsTheApplicationFolder)
{
    Core::AppLocations& locations = Core::AppLocations::GetLocations();
    locations.SetApplicationFolder(ioPath("/opt/orvane"));
    EXPECT_EQ("/opt/orvane/AutoTag.json", Resource::GetName(Resource::AutoTag));
    locations.SetApplicationFolder(ioPath());
    EXPECT_EQ("AutoTag", Resource::AutoTag);
}
