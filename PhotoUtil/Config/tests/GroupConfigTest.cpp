#include "PhotoUtil/Config/BackgroundConfig.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Config/FilterConfig.h"
#include "PhotoUtil/Config/tests/ConfigTestTargets.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane;
using namespace Orvane::Testing;
using PhotoUtil::Config::BackgroundConfig;
using PhotoUtil::Config::BaseConfig;
using PhotoUtil::Config::FilterConfig;

namespace {

const std::string kOnly = "Groups-utf8-photo.json"; // exists on disk only

class GroupConfigTest : public ConfigFixture
{
protected:
    std::string Failure(RecordingGroupTarget& target, const std::string& text)
    {
        const FromFile<BackgroundConfig> config(WriteFile(kOnly, text));
        return LoaderFailure([&] { config.Parse(target, Testing::kConfigTestModule, kOnly, true); });
    }
};

TEST_F(GroupConfigTest, DisabledGroupWithoutNameOrItemsIsSkipped)
{
    WriteFile(kOnly, R"({"config":{"schemaVersion":0,"groups":[
        {"enabled":false},
        {"name":"Kept","items":[1,2,3]}]}})");
    RecordingGroupTarget target;
    EXPECT_TRUE(BackgroundConfig().Parse(target, Testing::kConfigTestModule, kOnly, true));
    EXPECT_EQ(target.calls, std::vector<std::string>{"group Kept items=3 node=group"});
}

struct BrokenGroups
{
    const char* name;
    const char* text;
    const char* reason;
};

class BrokenGroupsTest : public GroupConfigTest, public ::testing::WithParamInterface<BrokenGroups>
{};

TEST_P(BrokenGroupsTest, FailsWithoutDeliveringAnyGroup)
{
    RecordingGroupTarget target;
    EXPECT_EQ(Failure(target, GetParam().text),
              std::string("Cannot read configuration: file \"") + kOnly + "\" " + GetParam().reason);
    EXPECT_TRUE(target.calls.empty()) << target.calls.front();
}

TEST_P(BrokenGroupsTest, InstalledCopyIsReadInstead)
{
    WriteFile("Grouped-utf8-photo.json", GetParam().text);
    RecordingGroupTarget target;
    EXPECT_TRUE(BackgroundConfig().Parse(target, Testing::kConfigTestModule, "Grouped-utf8-photo.json", true));
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"group Nature items=2 node=group", "group City items=0 node=group"}));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenGroupsTest,
    ::testing::Values(
        BrokenGroups{"NoGroupsKey", R"({"config":{"schemaVersion":0,"items":[]}})",
                     "Not all required nodes are found in config"},
        BrokenGroups{"EnabledGroupWithoutName",
                     R"({"config":{"schemaVersion":0,"groups":[{"name":"A","items":[]},{"enabled":true,"items":[]}]}})",
                     "Not all required nodes are found in current group"},
        BrokenGroups{"GroupWithoutEnabledOrItems",
                     R"({"config":{"schemaVersion":0,"groups":[{"name":"A","items":[]},{"name":"B"}]}})",
                     "Not all required nodes are found in current group"},
        BrokenGroups{"WrongVersion", R"({"config":{"schemaVersion":2,"groups":[]}})",
                     "Unknown schema version of config"},
        // "groups" and "items" are arrays; another kind is a damaged file.
        BrokenGroups{"GroupsIsANumber", R"({"config":{"schemaVersion":0,"groups":5}})",
                     "Node \"groups\" of config is not an array"},
        BrokenGroups{"GroupsIsAString", R"({"config":{"schemaVersion":0,"groups":"x"}})",
                     "Node \"groups\" of config is not an array"},
        BrokenGroups{"GroupsIsAnObject", R"({"config":{"schemaVersion":0,"groups":{"A":{"name":"A","items":[]}}}})",
                     "Node \"groups\" of config is not an array"},
        BrokenGroups{"ItemsIsANumber",
                     R"({"config":{"schemaVersion":0,"groups":[{"name":"A","items":[]},{"name":"B","items":5}]}})",
                     "Node \"items\" of current group is not an array"},
        BrokenGroups{"ItemsIsAnObject", R"({"config":{"schemaVersion":0,"groups":[{"name":"A","items":{"x":1}}]}})",
                     "Node \"items\" of current group is not an array"}),
    Testing::RowName());

TEST_F(GroupConfigTest, DocumentTargetTakesDocumentWithoutGroups)
{
    const std::string path = WriteFile(kOnly, R"({"config":{"schemaVersion":0,"title":"plain"}})");
    DocumentTarget target;
    EXPECT_TRUE(BaseConfig().Parse(target, Testing::kConfigTestModule, path, true));
    EXPECT_EQ(target.title, "plain");
}

TEST_F(GroupConfigTest, EmptyGroupArrayDeliversNothingAndSucceeds)
{
    WriteFile(kOnly, R"({"config":{"schemaVersion":0,"groups":[]}})");
    RecordingGroupTarget target;
    EXPECT_TRUE(FilterConfig().Parse(target, Testing::kConfigTestModule, kOnly, true));
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(GroupConfigTest, DiskCopyRejectedHalfWayIsNotDeliveredBeforeResourceCopy)
{
    // The first group is good, the second lacks "items": nothing of this copy
    // may reach the target, or the installed copy would repeat "Nature".
    WriteFile("Grouped-utf8-photo.json", R"({"config":{"schemaVersion":0,"groups":[
        {"name":"Nature","items":[{"name":"Local"}]},
        {"name":"Broken"}]}})");
    RecordingGroupTarget target;
    EXPECT_TRUE(BackgroundConfig().Parse(target, Testing::kConfigTestModule, "Grouped-utf8-photo.json", true));
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"group Nature items=2 node=group", "group City items=0 node=group"}));
}

TEST_F(GroupConfigTest, GroupNameOfWrongKindRejectsCopyBeforeDelivery)
{
    WriteFile("Grouped-utf8-photo.json", R"({"config":{"schemaVersion":0,"groups":[
        {"name":"Nature","items":[]},
        {"name":17,"items":[]}]}})");
    RecordingGroupTarget target;
    EXPECT_TRUE(BackgroundConfig().Parse(target, Testing::kConfigTestModule, "Grouped-utf8-photo.json", true));
    EXPECT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls.front(), "group Nature items=2 node=group");
}

TEST_F(GroupConfigTest, TargetFailureFailsTheAttempt)
{
    RecordingGroupTarget target;
    target.failOnGroup = "City";
    EXPECT_EQ(LoaderFailure([&] {
                  BackgroundConfig().Parse(target, Testing::kConfigTestModule, "Grouped-utf8-photo.json", true);
              }),
              "Cannot read configuration: file \"Grouped-utf8-photo.json\" target rejects City");
}

struct Variant
{
    const char* name;
    std::function<std::unique_ptr<BaseConfig>()> make;
    std::vector<std::string> calls;
};

class GroupVariantTest : public ConfigFixture, public ::testing::WithParamInterface<Variant>
{};

TEST_P(GroupVariantTest, HandsEachEnabledGroupInFileOrder)
{
    RecordingGroupTarget target;
    EXPECT_TRUE(GetParam().make()->Parse(target, Testing::kConfigTestModule, "Grouped-utf8-photo.json", true));
    EXPECT_EQ(target.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, GroupVariantTest,
    ::testing::Values(Variant{"Base", [] { return std::make_unique<BaseConfig>(); }, {}},
                      Variant{"Background",
                              [] { return std::make_unique<BackgroundConfig>(); },
                              {"group Nature items=2 node=group", "group City items=0 node=group"}},
                      Variant{"Filter",
                              [] { return std::make_unique<FilterConfig>(); },
                              {"group Nature items=2 node=intensity", "group City items=0 node=null"}}),
    Testing::RowName());

} // namespace
