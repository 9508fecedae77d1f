#include "Applications/GlimmoraPlugins/GlimmoraFactory/GlimmoraFactory.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"
#include "Applications/GlimmoraPlugins/Interfaces/PluginNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::Glimmora;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string kThrowing = "GlimmoraFactoryTestThrowing";
const std::string kNoExport = "GlimmoraFactoryTestNoExport";
const std::string kMissing = "GlimmoraFactoryTestMissing";
const std::string kDisabled = "GlimmoraFactoryTestDisabled";

/// The paint-mode switch as the test modules' creators see it: it only
/// records the modes they activate, which are their module names.
class RecordingPaintTool : public IPaintTool
{
public:
    std::vector<std::string> activated;

    void AddControlToGroup(QPointer<QAbstractButton>, const std::string&) override {}
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsFactory) override {}
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&,
                                              PainterConfigurator) override
    {
    }
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton>, const std::string&, BrushSettingsFactory,
                                              PainterConfigurator) override
    {
    }
    void ActivateMode(const std::string& mode) override { activated.push_back(mode); }
    bool IsModeRestorable(const std::string&) const override { return true; }
    const std::string& GetActiveMode() const override { return m_none; }
    const std::string& GetPreviousMode() const override { return m_none; }
    const std::string& GetRestorableMode() const override { return m_none; }
    void OnScaleChanged(double) override {}
    void OnCanvasScaleChanged(double) override {}
    QAbstractButton* GetActiveButton() const override { return nullptr; }
    void ReconfigurePainterSettings() override {}
    void UpdatePainterSettings() override {}

private:
    std::string m_none;
};

/// Reads the registry's table, as the paint-tool switch does.
class RegistryReader : public IPaintToolsRegistrator
{
public:
    static int ToolsIdOf(const std::string& name)
    {
        const auto found = s_paintModes.find(name);
        return found == s_paintModes.end() ? -100 : found->second.toolsId;
    }
};

/// Points the process's module loader at the tests' plug-in folder.
class GlimmoraFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = Core::ModuleLoader::Instance().GetPluginsPath();
        Core::ModuleLoader::Instance().SetPluginsPath(ioPath(ORVANE_TEST_TOOL_PLUGINS_DIR));
    }
    void TearDown() override
    {
        Core::ModuleLoader::Instance().SetPluginsPath(m_previous);
        Core::ModuleLoader::Instance().SetDisabled({});
    }

    static std::vector<std::string> Keys(const std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>>& plugins)
    {
        std::vector<std::string> keys;
        for (const auto& entry : plugins)
            keys.push_back(entry.first);
        return keys;
    }

    std::shared_ptr<RecordingPaintTool> m_paintTool = std::make_shared<RecordingPaintTool>();

private:
    ioPath m_previous;
};

struct LoaderCase
{
    const char* name;
    std::vector<std::string> modules;
    std::vector<std::string> disabled;
    /// INFO lines in this order, exactly.
    std::vector<std::string> info;
    /// A substring of the one ERROR line, or empty for none.
    std::string error;
    /// The module-table status of the first module; -1 for no entry.
    int status;
    /// The plug-ins a collection holds.
    std::vector<std::string> plugins;
};

const LoaderCase kLoaderCases[] = {
    {"EmptyList", {}, {}, {"Plugins list to load: "}, "", -1, {}},
    {"MissingFile", {kMissing}, {}, {"Plugins list to load: " + kMissing, kMissing + "' loading failed "}, "", 1, {}},
    {"NoExport", {kNoExport}, {}, {"Plugins list to load: " + kNoExport, kNoExport + "' loading failed "}, "", 1, {}},
    // What it registered before throwing stays.
    {"ThrowingRegistrator",
     {kThrowing, "GlimmoraText"},
     {},
     {"Plugins list to load: " + kThrowing + ", GlimmoraText",
      kThrowing + "' loading succeed, resources registration started.",
      "GlimmoraText' loading succeed, resources registration started.", "GlimmoraText: resources registration done."},
     "the test module refuses to register",
     0,
     {kThrowing, "GlimmoraText"}},
    {"NameTwice",
     {"GlimmoraText", "GlimmoraText"},
     {},
     {"Plugins list to load: GlimmoraText, GlimmoraText",
      "GlimmoraText' loading succeed, resources registration started.", "GlimmoraText: resources registration done.",
      "GlimmoraText' loading succeed, resources registration started."},
     "Photo plugin with name GlimmoraText has been already registered!\n",
     0,
     {"GlimmoraText"}},
    {"Disabled",
     {kDisabled, "GlimmoraRetouch"},
     {kDisabled},
     {"Plugins list to load: " + kDisabled + ", GlimmoraRetouch", kDisabled + "' loading disabled ",
      "GlimmoraRetouch' loading succeed, resources registration started.",
      "GlimmoraRetouch: resources registration done."},
     "",
     -1,
     {"GlimmoraRetouch"}},
    // The creator is kept under the name the module gives, letter case and all.
    {"NameOtherThanFile",
     {"GlimmoraFactoryTestAlias"},
     {},
     {"Plugins list to load: GlimmoraFactoryTestAlias",
      "GlimmoraFactoryTestAlias' loading succeed, resources registration started.",
      "GlimmoraFactoryTestAlias: resources registration done."},
     "",
     0,
     {"glimmoraadjust"}},
};

class GlimmoraFactoryLoaderTest : public GlimmoraFactoryTest, public ::testing::WithParamInterface<LoaderCase>
{};

TEST_P(GlimmoraFactoryLoaderTest, LogsEachModuleAndKeepsTheCreatorsThatRegistered)
{
    const LoaderCase& row = GetParam();
    Core::ModuleLoader::Instance().SetDisabled(row.disabled);
    Testing::LogCapture log;
    const boost::intrusive_ptr<IPluginFactory> factory = GlimmoraFactory::Create(row.modules);
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->GetRefCount(), 1u);

    EXPECT_EQ(log.Texts(google::GLOG_INFO), row.info);
    const std::vector<std::string> errors = log.Texts(google::GLOG_ERROR);
    if (row.error.empty()) {
        EXPECT_THAT(errors, IsEmpty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(row.error));
    }

    if (!row.modules.empty()) {
        const auto record = Core::ModuleLoader::Instance().FindModuleRecord(row.modules[0]);
        EXPECT_EQ(record ? record->status : -1, row.status);
        if (record) {
            EXPECT_EQ(record->path, ioPath(ORVANE_TEST_TOOL_PLUGINS_DIR) / ioPath("lib" + row.modules[0] + ".so"));
        }
    }
    EXPECT_EQ(Keys(factory->CreatePluginsCollection({}, m_paintTool)), row.plugins);
}

INSTANTIATE_TEST_SUITE_P(Modules, GlimmoraFactoryLoaderTest, ::testing::ValuesIn(kLoaderCases), Testing::RowName());

TEST_F(GlimmoraFactoryTest, TheDuplicateNameErrorCarriesTheCallStack)
{
    Testing::LogCapture log;
    GlimmoraFactory::Create({"GlimmoraText", "GlimmoraText"});
    const std::vector<std::string> errors = log.Texts(google::GLOG_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    const std::string head = "Photo plugin with name GlimmoraText has been already registered!\n";
    const size_t at = errors[0].find(head);
    ASSERT_NE(at, std::string::npos);
    // The stack follows the line feed: something other than the end of the message.
    EXPECT_GT(errors[0].size(), at + head.size() + 1);
}

TEST_F(GlimmoraFactoryTest, AModuleWithoutExportStaysLoaded)
{
    GlimmoraFactory::Create({kNoExport});
    const std::string path = std::string(ORVANE_TEST_TOOL_PLUGINS_DIR) + "/lib" + kNoExport + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(handle, nullptr);
    if (handle)
        dlclose(handle);
}

TEST_F(GlimmoraFactoryTest, CreatorsRunInModuleNameOrderAndTheLaterOneKeepsASharedPaintMode)
{
    // Loaded text first; the creators run retouch first, so the text tool's
    // definition of "TEXT" is the one that stays.
    const auto factory = GlimmoraFactory::Create({PluginNames::TEXT, PluginNames::RETOUCH});
    const auto plugins = factory->CreatePluginsCollection({}, m_paintTool);
    EXPECT_THAT(m_paintTool->activated, ElementsAre(PluginNames::RETOUCH, PluginNames::TEXT));
    EXPECT_EQ(RegistryReader::ToolsIdOf("TEXT"), PhotoCore::IToolsId::TEXT);
    ASSERT_EQ(plugins.at(PluginNames::TEXT)->GetPluginItems().size(), 1u);
    EXPECT_EQ(plugins.at(PluginNames::TEXT)->GetPluginItems()[0].toolsId, PhotoCore::IToolsId::TEXT);
    EXPECT_EQ(plugins.at(PluginNames::RETOUCH)->GetPluginItems()[0].key, QString("GlimmoraRetouch"));
}

TEST_F(GlimmoraFactoryTest, TwoCollectionsHoldDistinctObjectsThatOutliveTheFactory)
{
    boost::intrusive_ptr<IPluginFactory> factory = GlimmoraFactory::Create({PluginNames::TEXT, PluginNames::RETOUCH});
    const auto first = factory->CreatePluginsCollection({}, m_paintTool);
    const auto second = factory->CreatePluginsCollection({}, m_paintTool);
    ASSERT_EQ(Keys(first), Keys(second));
    for (const auto& [name, plugin] : first) {
        EXPECT_NE(plugin.get(), second.at(name).get()) << name;
        EXPECT_EQ(plugin->GetRefCount(), 1u) << name;
    }
    factory.reset();
    EXPECT_EQ(first.at(PluginNames::TEXT)->GetPluginItems()[0].key, QString("GlimmoraText"));
}

TEST_F(GlimmoraFactoryTest, RegisteringANameTwiceKeepsTheFirstCreator)
{
    const auto factory = GlimmoraFactory::Create({});
    auto* registrator = dynamic_cast<IPluginFactoryRegistrator*>(factory.get());
    ASSERT_NE(registrator, nullptr);
    std::vector<std::string> calls;
    auto creator = [&calls](std::string label) {
        return [&calls, label](std::weak_ptr<IPaintToolsRegistrator>, std::weak_ptr<IPaintTool>) {
            calls.push_back(label);
            return boost::intrusive_ptr<IPhotoPlugin>();
        };
    };
    registrator->RegisterPhotoPlugin("Tool", creator("first"));
    EXPECT_THROW(registrator->RegisterPhotoPlugin("Tool", creator("second")), std::logic_error);
    // Names are compared exactly.
    EXPECT_NO_THROW(registrator->RegisterPhotoPlugin("tool", creator("lower")));
    factory->CreatePluginsCollection({}, {});
    EXPECT_THAT(calls, ElementsAre("first", "lower"));
}

TEST_F(GlimmoraFactoryTest, AnEmptyCreatorFailsTheCollection)
{
    const auto factory = GlimmoraFactory::Create({});
    dynamic_cast<IPluginFactoryRegistrator&>(*factory).RegisterPhotoPlugin("Empty", PhotoPluginCreator());
    EXPECT_THROW(factory->CreatePluginsCollection({}, {}), std::bad_function_call);
}

} // namespace
