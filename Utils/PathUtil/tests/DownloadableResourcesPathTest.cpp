#include "Utils/PathUtil/DownloadableResourcesPath.h"

#include "App/Application/Application.h"
#include "AppKernel/CustomizationManager.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Orvane;
using PhotoUtil::DownloadableResourcesPathId;

namespace {

std::string DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
}

bool FolderExists(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isDir();
}

// A running application object whose customisation manager reports version
// 12.3: the folder of the major version is "12".
class ResourcePathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_application =
            std::make_unique<App::Application>(m_argc, m_argv, nullptr, App::Application::DISABLE_APP_MUTEX);
        App::CustomizationManager::Description product;
        product.productName = "PathTest";
        product.version = Core::Version(12, 3, 0, 45);
        m_application->SetCustomizationManager(std::make_shared<App::CustomizationManager>(product));
        m_versionFolder = DataFolder() + "/12";
        QDir(QString::fromStdString(m_versionFolder)).removeRecursively();
    }

    void TearDown() override { m_application.reset(); }

    int m_argc = 1;
    char m_name[16] = "PathTests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<App::Application> m_application;
    std::string m_versionFolder;
};

TEST_F(ResourcePathTest, FirstCallCreatesOnlyTheVersionFolder)
{
    ASSERT_FALSE(FolderExists(m_versionFolder));
    EXPECT_EQ(PhotoUtil::GetResourcePath("library.db").utf8string(), m_versionFolder + "/library.db");
    EXPECT_TRUE(FolderExists(m_versionFolder));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_versionFolder + "/library.db")));

    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath(""), m_versionFolder + "/resources");
    EXPECT_FALSE(FolderExists(m_versionFolder + "/resources")) << "users create the resources folder";
}

TEST_F(ResourcePathTest, NameFormAppendsNameToResourcesFolder)
{
    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath("x"), m_versionFolder + "/resources/x");
    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath("Portrait Model v2"),
              m_versionFolder + "/resources/Portrait Model v2");
}

struct Member
{
    const char* name;
    DownloadableResourcesPathId id;
    const char* folder;
};

class ResourceMemberTest : public ResourcePathTest, public ::testing::WithParamInterface<Member>
{};

TEST_P(ResourceMemberTest, IsResourcesFolderAndSubFolder)
{
    const std::string path = PhotoUtil::GetDownloadableResourcesPath(GetParam().id);
    EXPECT_EQ(path, m_versionFolder + "/resources/" + GetParam().folder);
    EXPECT_EQ(path, PhotoUtil::GetDownloadableResourcesPath(std::string(GetParam().folder)));
}

INSTANTIATE_TEST_SUITE_P(Members, ResourceMemberTest,
                         ::testing::Values(Member{"Backgrounds", DownloadableResourcesPathId::Backgrounds,
                                                  "backgrounds"},
                                           Member{"Configs", DownloadableResourcesPathId::Configs, "configs"},
                                           Member{"Libraries", DownloadableResourcesPathId::Libraries, "libraries"}),
                         Testing::RowName());

TEST_F(ResourcePathTest, NonAsciiNamesKeepTheirCharacters)
{
    const std::string name = "Hintergründe ✓";
    EXPECT_EQ(PhotoUtil::GetResourcePath(name).utf8string(), m_versionFolder + "/" + name);
    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath(name), m_versionFolder + "/resources/" + name);
}

TEST_F(ResourcePathTest, InvalidUtf8IsReplacedInResourcePathOnly)
{
    const std::string name = "bad\xff";
    EXPECT_EQ(PhotoUtil::GetResourcePath(name).utf8string(), m_versionFolder + "/bad\xef\xbf\xbd");
    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath(name), m_versionFolder + "/resources/bad\xff");
}

class RefusedNameTest : public ResourcePathTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(RefusedNameTest, NeverLeavesTheVersionFolder)
{
    const std::string name = GetParam();
    EXPECT_THROW(PhotoUtil::GetResourcePath(name), std::invalid_argument);
    EXPECT_THROW(PhotoUtil::GetDownloadableResourcesPath(name), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values("..", ".", "../11", "models/../../x", "/etc/passwd", "a\\b", "sub/"));

// Tools and tests run without an application object: the version comes from
// the Qt application version, or is 0.
class ResourcePathWithoutApplicationTest : public ::testing::Test
{
protected:
    void TearDown() override { QCoreApplication::setApplicationVersion(QString()); }
};

TEST_F(ResourcePathWithoutApplicationTest, FollowsApplicationVersionOrZero)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    QCoreApplication::setApplicationVersion("7.1.2");
    EXPECT_EQ(PhotoUtil::GetResourcePath("a").utf8string(), DataFolder() + "/7/a");

    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(PhotoUtil::GetDownloadableResourcesPath(DownloadableResourcesPathId::Configs),
              DataFolder() + "/0/resources/configs");
}

TEST_F(ResourcePathWithoutApplicationTest, PlainQtApplicationIsNoApplicationObject)
{
    int argc = 1;
    char name[] = "PathTests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion("3.0");
    EXPECT_EQ(PhotoUtil::GetResourcePath("a").utf8string(), DataFolder() + "/3/a");
}

} // namespace
