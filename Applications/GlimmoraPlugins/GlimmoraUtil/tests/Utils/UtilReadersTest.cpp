#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FAQMenuParser/MenuParser.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FontsLoader/FontsLoader.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/InvokeEffectHelper.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "TestSupport/Basics/LogCapture.h"

#include <glog/logging.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ChooseFilesFromDirectoryTest, FolderFilesFirstThenSubfolders)
{
    QTemporaryDir root;
    Write(root.filePath("a.jpg"), "x");
    Write(root.filePath("b.txt"), "x");
    Write(root.filePath("s/c.png"), "x");
    const QString folder = QDir(root.path()).absolutePath();
    EXPECT_EQ(ChooseFilesFromDirectory(folder), QList<QString>({folder + "/a.jpg", folder + "/s/c.png"}));
    EXPECT_TRUE(ChooseFilesFromDirectory(QString()).isEmpty());
}

TEST(ChooseFilesFromDirectoryTest, ALinkBackUpTheTreeEnds)
{
    QTemporaryDir root;
    Write(root.filePath("s/c.png"), "x");
    ASSERT_TRUE(QFile::link(root.path(), root.filePath("s/up")));
    const QList<QString> files = ChooseFilesFromDirectory(root.path());
    EXPECT_EQ(files.size(), 1);
}

TEST(FontsLoaderTest, ShippedFontsLoadOnceAndTheirFamiliesAppear)
{
    LoadPathForFonts();
    LoadPathForFonts();
    const QStringList families = QFontDatabase().families();
    EXPECT_TRUE(families.contains("Bebas Neue")) << families.join(", ").toStdString();
    FontsLoader again;
    PhotoUtil::Config::BaseConfig().Parse(again, "GlimmoraUtil", "Fonts-utf8-photo.json", true);
    EXPECT_EQ(again.GetLoaded().size(), 12);
}

TEST(FontsLoaderTest, AMissingFileIsLoggedAndTheOthersLoad)
{
    QTemporaryDir folder;
    const QString list = folder.filePath("Fonts-utf8-photo.json");
    Write(list, R"({"config":{"schemaVersion":0,"items":{"0":{"name":"Nautilus.otf"},"1":{"name":"Missing.otf"},)"
                R"("2":{"name":"BloggerSans.ttf"}}}})");
    const int verbosity = FLAGS_v;
    FLAGS_v = 20;
    Testing::LogCapture log;
    FontsLoader loader;
    EXPECT_TRUE(PhotoUtil::Config::BaseConfig().Parse(loader, "GlimmoraUtil", list.toStdString(), false));
    FLAGS_v = verbosity;
    EXPECT_EQ(loader.GetLoaded(),
              QStringList({":/GlimmoraUtil/Fonts/Nautilus.otf", ":/GlimmoraUtil/Fonts/BloggerSans.ttf"}));
    EXPECT_TRUE(log.Contains("Cannot load:/GlimmoraUtil/Fonts/Missing.otf"));
}

TEST(MenuParserTest, EntriesBecomeActionsWithLinkKeys)
{
    QMenu menu;
    MenuParser parser(&menu, "Help", nullptr);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Remove the Background");
    EXPECT_EQ(actions[0]->objectName(), "actionRemove_Background_help");
    EXPECT_EQ(actions[0]->property("linkTag").toString(), "REMOVE_BG_URL_menu");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[2]->objectName().isEmpty());
    EXPECT_TRUE(menu.menuAction()->isVisible());
}

TEST(MenuParserTest, EmptyActionsHideTheMenusOwnAction)
{
    QMenu menu;
    MenuParser parser(&menu, "EmptyHelp", nullptr);
    EXPECT_FALSE(menu.menuAction()->isVisible());
}

TEST(MenuParserTest, NoResourceCopyThrowsTheLoaderException)
{
    QMenu menu;
    EXPECT_THROW(MenuParser(&menu, "NoSuchModule", nullptr), PhotoUtil::ConfigLoaderException);
}

TEST(MenuParserTest, AnEntryWithoutUrlStopsTheRead)
{
    QMenu menu;
    MenuParser parser(&menu, "EmptyHelp", nullptr);
    QTemporaryDir folder;
    const QString file = folder.filePath("FAQ-utf8-photo.json");
    Write(file, R"({"config":{"schemaVersion":0,"actions":{"0":{"name":"A","url":"FAQ_URL"},"1":{"name":"B"}}}})");
    EXPECT_FALSE(PhotoUtil::Config::BaseConfig().Parse(parser, "EmptyHelp", file.toStdString(), false));
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "A");
}

TEST(InvokeEffectHelperTest, VignetteWidthThroughTheOwnTable)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> vignette =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectVignette::CLASS_ID);
    ASSERT_TRUE(vignette);
    EXPECT_TRUE(InvokeEffectHelper::MethodExists("Width", Proc::SettingsEffectVignette::CLASS_ID));
    EXPECT_FALSE(InvokeEffectHelper::MethodExists("Threshold", Proc::SettingsEffectVignette::CLASS_ID));
    InvokeEffectHelper::InvokeSet("Width", vignette, 0.25);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", vignette), 0.25);
}

TEST(InvokeEffectHelperTest, AnUnregisteredNameNamesTheEffect)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> vignette =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectVignette::CLASS_ID);
    try {
        InvokeEffectHelper::InvokeGet("Threshold", vignette);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        const std::string expected =
            "GetThreshold function is not registerd for effect " + Proc::SettingsEffectVignette::CLASS_ID;
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
    }
}

TEST(InvokeEffectHelperTest, TiltShiftHeightSetThenReadLeavesTheRest)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> tiltShift =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectTiltShift::CLASS_ID);
    ASSERT_TRUE(tiltShift);
    const double width = InvokeEffectHelper::InvokeGet("Width", tiltShift);
    InvokeEffectHelper::InvokeSet("Height", tiltShift, 0.5);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Height", tiltShift), 0.5);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", tiltShift), width);
}

} // namespace
