#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FAQMenuParser/MenuParser.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FontsLoader/FontsLoader.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/InvokeEffectHelper.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScene.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/LogCapture.h"

#include <glog/logging.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>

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

/// The families of every application font of the process: ids are handed
/// out from 0 and never reused.
QStringList ApplicationFamilies(int* fonts)
{
    QStringList families;
    *fonts = 0;
    for (int id = 0; id < 256; ++id) {
        const QStringList of = QFontDatabase::applicationFontFamilies(id);
        if (!of.isEmpty())
            ++*fonts;
        families << of;
    }
    families.removeDuplicates();
    return families;
}

TEST(FontsLoaderTest, TwoCallsRegisterTheTwelveShippedFontsOnce)
{
    LoadPathForFonts();
    int once = 0;
    const QStringList families = ApplicationFamilies(&once);
    LoadPathForFonts();
    int twice = 0;
    ApplicationFamilies(&twice);
    EXPECT_EQ(once, 12);
    EXPECT_EQ(twice, 12);
    EXPECT_EQ(families.size(), 12) << families.join(", ").toStdString();
    EXPECT_TRUE(families.contains("Bebas Neue"));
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

TEST(FileDateTimeTest, TheFileTimeOfTheMetadataElseNow)
{
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = Proc::IImageMetadata::Create();
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_GE(GetFileDateTime(metadata), before);
    metadata->SetValue(Proc::IImageMetadata::BASE_INFO_FILE_TIME, Proc::IImageMetadata::BASE_INFO,
                       Proc::IImageMetadata::TAG_DATE_TIME, "2021:07:04 10:20:30");
    EXPECT_EQ(GetFileDateTime(metadata), QDateTime(QDate(2021, 7, 4), QTime(10, 20, 30)));
    metadata->SetValue(Proc::IImageMetadata::BASE_INFO_FILE_TIME, Proc::IImageMetadata::BASE_INFO,
                       Proc::IImageMetadata::TAG_DATE_TIME, "2021-07-04T10:20:30");
    EXPECT_FALSE(GetFileDateTime(metadata).isValid());
}

class Canvas : public IScene
{
public:
    QRectF GetBackgroundRect() override { return QRectF(0, 0, 400, 300); }
};

TEST(VisibleCenterTest, FractionsOfTheBackgroundUnderTheViewsCentre)
{
    Canvas scene;
    EXPECT_EQ(GetVisibleCenter(&scene), QPointF(0.5, 0.5)); // no view yet
    QGraphicsView view(&scene);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(200, 150);
    scene.setSceneRect(-1000, -1000, 3000, 3000);
    view.centerOn(100, 75);
    const QPointF centre = GetVisibleCenter(&scene);
    EXPECT_NEAR(centre.x(), 0.25, 0.01);
    EXPECT_NEAR(centre.y(), 0.25, 0.01);
    view.centerOn(200, 150);
    EXPECT_NEAR(GetVisibleCenter(&scene).x(), 0.5, 0.01);
    EXPECT_NEAR(GetVisibleCenter(&scene).y(), 0.5, 0.01);
}

TEST(ClearLayoutTest, WidgetsSurviveWithoutParentOrAreDeleted)
{
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    auto* nested = new QHBoxLayout;
    layout->addLayout(nested);
    QPointer<QLabel> top = new QLabel("top");
    QPointer<QLabel> inner = new QLabel("inner");
    layout->addWidget(top);
    nested->addWidget(inner);
    ClearLayout(layout, false);
    EXPECT_EQ(layout->count(), 0);
    ASSERT_TRUE(top && inner);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(inner->parent(), nullptr);

    layout->addWidget(top);
    ClearLayout(layout, true);
    EXPECT_TRUE(top.isNull());
    delete inner;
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

TEST(MenuParserTest, ANewLanguageRetitlesTheLinksAndLeavesSeparators)
{
    QMenu menu;
    MenuParser parser(&menu, "Help", nullptr);
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(MENU_DE_QM)));
    QCoreApplication::installTranslator(&german);
    parser.UpdateMenuHeaders();
    const QList<QAction*> actions = menu.actions();
    const QString translated = actions[0]->text();
    const QString tip = actions[0]->toolTip();
    const QString untranslated = actions[2]->text();
    QCoreApplication::removeTranslator(&german);

    EXPECT_EQ(translated, "Hintergrund entfernen");
    EXPECT_EQ(tip, "Hintergrund entfernen");
    EXPECT_EQ(untranslated, "Remove Objects");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[1]->text().isEmpty());
    EXPECT_EQ(actions[0]->property("titleNotTranslated").toString(), "Remove the Background");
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

TEST(InvokeEffectHelperTest, TiltShiftThresholdChangesThatFieldAlone)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> tiltShift =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectTiltShift::CLASS_ID);
    ASSERT_TRUE(tiltShift);
    const auto parameters = [&tiltShift] {
        return dynamic_cast<const Proc::SettingsEffectTiltShift&>(tiltShift->GetEffectSettings());
    };
    InvokeEffectHelper::InvokeSet("Width", tiltShift, 0.4);
    const Proc::SettingsEffectTiltShift before = parameters();
    ASSERT_NE(before.GetAlpha().GetThreshold(), 0.25);

    InvokeEffectHelper::InvokeSet("Threshold", tiltShift, 0.25);
    const Proc::SettingsEffectTiltShift after = parameters();
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Threshold", tiltShift), 0.25);
    EXPECT_DOUBLE_EQ(after.GetAlpha().GetWidth(), 0.4);
    EXPECT_EQ(after.GetAlpha().GetHeight(), before.GetAlpha().GetHeight());
    EXPECT_EQ(after.GetAlpha().GetX(), before.GetAlpha().GetX());
    EXPECT_EQ(after.GetAlpha().GetRotationAngle(), before.GetAlpha().GetRotationAngle());
    EXPECT_EQ(after.GetBlur(), before.GetBlur());
    EXPECT_EQ(after.GetSharpen(), before.GetSharpen());

    // A plain store: no range is imposed.
    InvokeEffectHelper::InvokeSet("Width", tiltShift, -3.5);
    EXPECT_DOUBLE_EQ(InvokeEffectHelper::InvokeGet("Width", tiltShift), -3.5);
    EXPECT_TRUE(InvokeEffectHelper::MethodExists("Threshold", Proc::SettingsEffectTiltShift::CLASS_ID));
}

TEST(InvokeEffectHelperTest, AnUnregisteredNameIsRefusedForWritingToo)
{
    const boost::intrusive_ptr<PhotoCore::IEffectSettings> vignette =
        PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectVignette::CLASS_ID);
    try {
        InvokeEffectHelper::InvokeSet("Threshold", vignette, 0.5);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        const std::string expected =
            "SetThreshold function is not registerd for effect " + Proc::SettingsEffectVignette::CLASS_ID;
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected);
    }
}

} // namespace
