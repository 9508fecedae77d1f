#include "PhotoUtil/Config/PresetConfig.h"
#include "PhotoUtil/Config/tests/ConfigTestTargets.h"

#include "App/Application/Application.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Testing;
using PhotoUtil::Config::PresetConfig;

namespace {

const std::string kFilters = "Filters-utf8-photo.json";

class CustomPresets : public PhotoUtil::ISerializable
{
public:
    explicit CustomPresets(std::string name) : m_name(std::move(name)) {}
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        if (!m_name.empty())
            serializer->Set("preset", m_name);
    }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override {}

private:
    std::string m_name;
};

std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Without an application object there are no custom presets: the target gets
// an empty node, and saving stores nothing anywhere.
class PresetConfigWithoutApplicationTest : public ConfigFixture
{};

TEST_F(PresetConfigWithoutApplicationTest, DeliversEditorsGroupsThenEmptyCustomPresets)
{
    RecordingGroupTarget target;
    EXPECT_TRUE(PresetConfig("Effects").Parse(target, Testing::kConfigTestModule, kFilters, true));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"editors 0", "group Film items=2 node=group",
                                                      "group Light items=1 node=group", "custom empty"}));
    PresetConfig::SavePresetsInfo("Effects", CustomPresets("Mine"));
}

TEST_F(PresetConfigWithoutApplicationTest, FileWithoutSettingsEditorsIsInvalid)
{
    const FromFile<PresetConfig> config(WriteFile("Presets.json", R"({"config":{"schemaVersion":0,"groups":[
        {"name":"Film","items":[]}]}})"),
                                        "Effects");
    RecordingGroupTarget target;
    EXPECT_EQ(LoaderFailure([&] { config.Parse(target, Testing::kConfigTestModule, "Presets.json", true); }),
              "Cannot read configuration: file \"Presets.json\" Preset config is invalid.");
    EXPECT_TRUE(target.calls.empty());
}

TEST_F(PresetConfigWithoutApplicationTest, BrokenGroupRejectsFileBeforeEditorsAreDelivered)
{
    WriteFile(kFilters, R"({"config":{"schemaVersion":0,"settingsEditors":{"a":1},"groups":[
        {"name":"Film","items":[]},{"name":"NoItems"}]}})");
    RecordingGroupTarget target;
    EXPECT_TRUE(PresetConfig("Effects").Parse(target, Testing::kConfigTestModule, kFilters, true));
    EXPECT_EQ(target.calls.front(), "editors 0") << "only the installed copy is delivered";
    EXPECT_EQ(target.calls.size(), 4u);
}

TEST_F(PresetConfigWithoutApplicationTest, DocumentTargetIsNoPresetTarget)
{
    DocumentTarget target;
    EXPECT_FALSE(PresetConfig("Effects").Parse(target, Testing::kConfigTestModule, kFilters, false));
}

class PresetConfigTest : public ConfigFixture
{
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        m_application =
            std::make_unique<App::Application>(m_argc, m_argv, nullptr, App::Application::DISABLE_APP_MUTEX);
        m_settings = std::make_shared<App::MemorySettingsManager>();
        m_application->SetContext<App::IApplicationSettingsManager>(m_settings);
    }

    void TearDown() override
    {
        m_application.reset();
        ConfigFixture::TearDown();
    }

    std::vector<std::string> Parse(const std::string& name)
    {
        RecordingGroupTarget target;
        EXPECT_TRUE(PresetConfig(name).Parse(target, Testing::kConfigTestModule, kFilters, true));
        return target.calls;
    }

    int m_argc = 1;
    char m_name[16] = "ConfigTests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<App::Application> m_application;
    std::shared_ptr<App::MemorySettingsManager> m_settings;
};

TEST_F(PresetConfigTest, SavedPresetsAreKeyedByPresetSetName)
{
    PresetConfig::SavePresetsInfo("Effects", CustomPresets("Warm"));
    PresetConfig::SavePresetsInfo("", CustomPresets("Cold"));

    EXPECT_NE(Text(m_settings->GetByteArray("Effects/customPresets", {})).find("Warm"), std::string::npos);
    EXPECT_NE(Text(m_settings->GetByteArray("customPresets", {})).find("Cold"), std::string::npos);
}

TEST_F(PresetConfigTest, SavedPresetsReachTargetAfterGroups)
{
    PresetConfig::SavePresetsInfo("Effects", CustomPresets("Warm"));
    const std::vector<std::string> calls = Parse("Effects");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls.back(), "custom Warm");
    EXPECT_EQ(Parse("Other").back(), "custom empty");
}

TEST_F(PresetConfigTest, PresetsThatWriteNothingReplaceTheStoredOnes)
{
    PresetConfig::SavePresetsInfo("Effects", CustomPresets("Warm"));
    const auto before = m_settings->GetByteArray("Effects/customPresets", {});
    PresetConfig::SavePresetsInfo("Effects", CustomPresets(""));
    // The string serializer writes even an empty tree as text, so an object
    // that writes nothing still replaces the value with an empty document.
    const auto after = m_settings->GetByteArray("Effects/customPresets", {});
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(Text(after).find("Warm"), std::string::npos) << Text(before);
}

TEST_F(PresetConfigTest, UnreadableStoredPresetsGiveEmptyNodeAndSuccess)
{
    const std::string garbage = "{\"data\": [broken";
    m_settings->SetByteArray("Effects/customPresets", std::vector<uint8_t>(garbage.begin(), garbage.end()));
    const std::vector<std::string> calls = Parse("Effects");
    EXPECT_EQ(calls, (std::vector<std::string>{"editors 0", "group Film items=2 node=group",
                                               "group Light items=1 node=group", "custom empty"}));
}

} // namespace
