#include "ModuleLoader/ModuleLoader.h"
#include "MediaGateway/MediaRegistry.h"
#include "TestSupport/Basics/LogCapture.h"
#include "XylDyLib/DyLib.h"
#include "XylDyLib/SysPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Orvane;
using ::testing::Contains;

namespace {

/// Points the process's module loader at the tests' plug-in folder.
class ModuleLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = Core::ModuleLoader::Instance().GetPluginsPath();
        Core::ModuleLoader::Instance().SetPluginsPath(ioPath(ORVANE_TEST_MEDIA_PLUGINS_DIR));
    }
    void TearDown() override
    {
        Core::ModuleLoader::Instance().SetPluginsPath(m_previous);
        Core::ModuleLoader::Instance().SetDisabled({});
    }

    static int Status(const std::string& name)
    {
        const auto record = Core::ModuleLoader::Instance().FindModuleRecord(name);
        return record ? record->status : -1;
    }

private:
    ioPath m_previous;
};

TEST_F(ModuleLoaderTest, LoadsAModuleByNameAndCallsItsRegistrator)
{
    Proc::MediaRegistry registry;
    Testing::LogCapture log;
    registry.LoadPlugins({"ProcFrameworkTestMediaPlugin"});
    EXPECT_TRUE(registry.IsRegistered("fakeraw", "FAKE_PARSER_IMPL"));
    EXPECT_EQ(Status("ProcFrameworkTestMediaPlugin"), 0);
    const auto record = Core::ModuleLoader::Instance().FindModuleRecord("ProcFrameworkTestMediaPlugin");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, ioPath(ORVANE_TEST_MEDIA_PLUGINS_DIR) / ioPath("libProcFrameworkTestMediaPlugin.so"));
    EXPECT_THAT(log.Lines(), Contains("Plugins list to load: ProcFrameworkTestMediaPlugin"));
    EXPECT_THAT(log.Lines(),
                Contains("ProcFrameworkTestMediaPlugin' loading succeed, resources registration started."));
    EXPECT_THAT(log.Lines(), Contains("ProcFrameworkTestMediaPlugin: resources registration done."));
}

TEST_F(ModuleLoaderTest, MissingModulesAndExportsFailCleanly)
{
    Proc::MediaRegistry registry;
    Testing::LogCapture log;
    EXPECT_NO_THROW(registry.LoadPlugins({"NoSuchModule", "ProcFrameworkTestNoRegistrator"}));
    EXPECT_EQ(Status("NoSuchModule"), 1);
    EXPECT_EQ(Status("ProcFrameworkTestNoRegistrator"), 1);
    EXPECT_THAT(log.Lines(), Contains("NoSuchModule' loading failed "));
    EXPECT_THAT(log.Lines(), Contains("ProcFrameworkTestNoRegistrator' loading failed "));
}

TEST_F(ModuleLoaderTest, NamesThatArePathsAreRefused)
{
    Proc::MediaRegistry registry;
    const std::string relative = std::string("../")
                                 + std::filesystem::path(ORVANE_TEST_MEDIA_PLUGINS_DIR).filename().string()
                                 + "/ProcFrameworkTestMediaPlugin";
    for (const std::string& name : {relative, std::string("sub\\ProcFrameworkTestMediaPlugin"), std::string(".."),
                                    std::string("."), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Core::ModuleLoader::Instance().GetModulePath(name).empty());
        EXPECT_NO_THROW(registry.LoadPlugins({name}));
        EXPECT_EQ(Status(name), 1);
    }
    EXPECT_FALSE(registry.IsRegistered("fakeraw", "FAKE_PARSER_IMPL"));
}

TEST_F(ModuleLoaderTest, AFailingRegistrationDoesNotStopTheNextModule)
{
    Proc::MediaRegistry registry;
    EXPECT_NO_THROW(registry.LoadPlugins({"ProcFrameworkTestThrowingPlugin", "ProcFrameworkTestMediaPlugin"}));
    EXPECT_EQ(Status("ProcFrameworkTestThrowingPlugin"), 0);
    EXPECT_TRUE(registry.IsRegistered("fakeraw", "FAKE_PARSER_IMPL"));
}

TEST_F(ModuleLoaderTest, DisabledModulesAreNotOpened)
{
    Proc::MediaRegistry registry;
    Core::ModuleLoader::Instance().SetDisabled({"ProcFrameworkTestDisabled"});
    Testing::LogCapture log;
    registry.LoadPlugins({"ProcFrameworkTestDisabled"});
    EXPECT_EQ(Status("ProcFrameworkTestDisabled"), -1);
    EXPECT_THAT(log.Lines(), Contains("ProcFrameworkTestDisabled' loading disabled "));
}

TEST(DyLibTest, OpensLooksUpAndReportsFailures)
{
    EXPECT_EQ(Core::GetPlatformModuleName(ioPath("Foo")), ioPath("libFoo.so"));
    const ioPath libraries = Core::GetLibraryPath(Core::SYS_PATH_LIBRARIES);
    EXPECT_TRUE(std::filesystem::exists(libraries.native() / "libProcFramework.so"));

    Core::DyLib library;
    EXPECT_FALSE(library.Open(ioPath("/nonexistent/libNothing.so")));
    EXPECT_FALSE(library.GetLastError().empty());
    EXPECT_EQ(library.GetProc("Registrator"), nullptr);
    ASSERT_TRUE(library.Open(ioPath(ORVANE_TEST_MEDIA_PLUGINS_DIR) / ioPath("libProcFrameworkTestMediaPlugin.so")));
    EXPECT_NE(library.GetProc("Registrator"), nullptr);
    EXPECT_EQ(library.GetProc("NoSuchSymbol"), nullptr);
}

} // namespace
