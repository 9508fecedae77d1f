// Themes: the scan of the resources folder, SetTheme with its resource files
// and observers, theme titles.
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "LookAndFeelTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using Testing::LogCapture;
using Testing::RecordingObserver;
using Testing::ResourcesRoot;

namespace {

const char* const kTitle = R"({"ThemeName": {"en_US": "Night", "ru_RU": "Ночь"}})";

class LookAndFeelManagerTest : public ::testing::Test
{
protected:
    App::LookAndFeelManager& Make(const std::list<std::string>& modules = {})
    {
        m_manager = std::make_unique<App::LookAndFeelManager>(ioPath(m_root.Utf8Path()), "ThemeName", modules,
                                                              std::list<std::string>());
        return *m_manager;
    }

    void TearDown() override
    {
        // Registered resources are process-wide: leave none to the next test.
        if (m_manager)
            m_manager->SetTheme("");
    }

    static std::vector<std::string> Sorted(const std::list<std::string>& names)
    {
        std::vector<std::string> sorted(names.begin(), names.end());
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    ResourcesRoot m_root;
    std::unique_ptr<App::LookAndFeelManager> m_manager;
};

TEST_F(LookAndFeelManagerTest, FindsThemesWithATitleFileAndLocaleFolders)
{
    m_root.AddTheme("Dark", kTitle);
    m_root.AddTheme("Light", kTitle);
    m_root.AddTheme("Untitled", nullptr);
    m_root.AddLocale("de_DE");
    m_root.AddLocale("ru_RU");
    App::LookAndFeelManager& manager = Make();

    EXPECT_EQ(Sorted(manager.GetThemes()), (std::vector<std::string>{"Dark", "Light"}));
    EXPECT_EQ(Sorted(manager.GetLocales()), (std::vector<std::string>{"de_DE", "ru_RU"}));
    EXPECT_EQ(manager.GetCurrentTheme(), "");
    EXPECT_EQ(manager.GetCurrentLocale(), "");
    EXPECT_EQ(manager.GetUnitedStylesheet(), "");
    EXPECT_EQ(manager.GetDefaultLocale(), "unknown");
}

TEST_F(LookAndFeelManagerTest, AFolderIsKnownByItsBaseName)
{
    m_root.AddTheme("Dark", kTitle);
    m_root.AddTheme("Dark.old", nullptr);
    m_root.AddTheme("Light.old", kTitle); // its title is looked for in "Light"
    App::LookAndFeelManager& manager = Make();
    EXPECT_EQ(Sorted(manager.GetThemes()), (std::vector<std::string>{"Dark", "Dark"}));
}

TEST_F(LookAndFeelManagerTest, RootWithoutThemesListsNoneAndSetThemeLogsTheMissingFolder)
{
    const struct
    {
        const char* name;
        bool withResources;
    } rows[] = {{"no resources folder", false}, {"resources without themes", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResourcesRoot root;
        if (row.withResources)
            root.AddLocale("en_US");
        App::LookAndFeelManager manager(ioPath(root.Utf8Path()), "ThemeName", {}, {});
        EXPECT_TRUE(manager.GetThemes().empty());

        RecordingObserver observer;
        manager.RegisterObserver(&observer);
        LogCapture log;
        manager.SetTheme("X");

        const std::string folder =
            (ioPath(root.Utf8Path()) / ioPath("resources") / ioPath("themes") / ioPath("X")).utf8string();
        EXPECT_EQ(log.Count(google::GLOG_ERROR, "The directory [" + folder + "] doesn't exist!"), 1);
        EXPECT_EQ(manager.GetCurrentTheme(), "X");
        EXPECT_EQ(manager.GetUnitedStylesheet(), "\n\n"); // the two product-wide sheets, absent
        EXPECT_EQ(observer.events, (std::vector<std::string>{"theme:X"}));
        manager.UnregisterObserver(&observer);
    }
}

TEST_F(LookAndFeelManagerTest, ModulesSelectAndOrderTheResourceFiles)
{
    m_root.AddTheme("T", kTitle);
    m_root.AddThemeResource("T", "C", "C");
    m_root.AddThemeResource("T", "B", "B");
    m_root.AddThemeResource("T", "A", "A");
    App::LookAndFeelManager& manager = Make({"A", "B"});

    manager.SetTheme("T");

    // A's style and fonts, B's style and fonts (B's "fonts.json" overrides
    // A's variable), then the two product-wide sheets, absent here.
    EXPECT_EQ(manager.GetUnitedStylesheet(), "A-style\nA-fonts\nB-style\nB-fonts from-B\n\n\n");
    EXPECT_TRUE(QFile::exists(":/A/style.qss"));
    EXPECT_TRUE(QFile::exists(":/B/style.qss"));
    EXPECT_FALSE(QFile::exists(":/C/style.qss")) << "C is not in the module list and must not be registered";
}

TEST_F(LookAndFeelManagerTest, WithoutModulesEveryResourceFileIsUsed)
{
    m_root.AddTheme("T", kTitle);
    m_root.AddThemeResource("T", "C", "C");
    m_root.AddThemeResource("T", "B", "B");
    m_root.AddThemeResource("T", "A", "A");
    App::LookAndFeelManager& manager = Make();

    manager.SetTheme("T");

    const std::string sheet = manager.GetUnitedStylesheet();
    EXPECT_NE(sheet.find("A-style\nA-fonts\n"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("B-style\nB-fonts from-"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("C-style\nC-fonts\n"), std::string::npos) << sheet;
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), 8);
    EXPECT_TRUE(QFile::exists(":/C/style.qss"));
}

TEST_F(LookAndFeelManagerTest, EmptyNameUnregistersTheThemeAndKeepsTheSheet)
{
    m_root.AddTheme("T", kTitle);
    m_root.AddThemeResource("T", "A", "A");
    App::LookAndFeelManager& manager = Make({"A"});
    manager.SetTheme("T");
    const std::string sheet = manager.GetUnitedStylesheet();
    ASSERT_TRUE(QFile::exists(":/A/style.qss"));

    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    QPixmapCache::insert(QStringLiteral("look-and-feel-test"), pixmap);
    RecordingObserver observer;
    manager.RegisterObserver(&observer);

    manager.SetTheme("");

    EXPECT_EQ(manager.GetCurrentTheme(), "");
    EXPECT_FALSE(QFile::exists(":/A/style.qss"));
    QPixmap cached;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("look-and-feel-test"), &cached));
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(manager.GetUnitedStylesheet(), sheet);
    manager.UnregisterObserver(&observer);
}

TEST_F(LookAndFeelManagerTest, SwitchingThemesTellsEveryObserverOnceAfterTheSheetIsBuilt)
{
    m_root.AddTheme("T1", kTitle);
    m_root.AddThemeResource("T1", "A", "A");
    m_root.AddTheme("T2", kTitle);
    m_root.AddThemeResource("T2", "A2", "A");
    App::LookAndFeelManager& manager = Make({"A"});
    manager.SetTheme("T1");

    struct SheetObserver : RecordingObserver
    {
        App::LookAndFeelManager* manager = nullptr;
        std::string sheetSeen;
        void OnThemeChanged(const std::string& theme) override
        {
            RecordingObserver::OnThemeChanged(theme);
            sheetSeen = manager->GetUnitedStylesheet();
        }
    } first;
    first.manager = &manager;
    RecordingObserver second;
    manager.RegisterObserver(&first);
    manager.RegisterObserver(&second);
    manager.RegisterObserver(&first);

    manager.SetTheme("T2");

    EXPECT_EQ(first.events, (std::vector<std::string>{"theme:T2"}));
    EXPECT_EQ(second.events, (std::vector<std::string>{"theme:T2"}));
    EXPECT_EQ(first.sheetSeen.rfind("A2-style\n", 0), 0u) << first.sheetSeen;
    manager.UnregisterObserver(&first);
    manager.UnregisterObserver(&second);
}

TEST_F(LookAndFeelManagerTest, ReapplyingTheCurrentThemeLeavesNoStaleRegistration)
{
    m_root.AddTheme("T1", kTitle);
    m_root.AddThemeResource("T1", "A", "A");
    m_root.AddTheme("T2", kTitle);
    m_root.AddThemeResource("T2", "A2", "A");
    App::LookAndFeelManager& manager = Make({"A"});
    RecordingObserver observer;
    manager.RegisterObserver(&observer);

    manager.SetTheme("T1");
    manager.SetTheme("T1"); // as after a locale switch
    EXPECT_EQ(manager.GetUnitedStylesheet().rfind("A-style\n", 0), 0u);
    manager.SetTheme("T2");

    // Qt serves a path from its first registration: a leftover of T1 would
    // shadow T2's files.
    EXPECT_EQ(manager.GetUnitedStylesheet().rfind("A2-style\n", 0), 0u) << manager.GetUnitedStylesheet();
    EXPECT_EQ(observer.events, (std::vector<std::string>{"theme:T1", "theme:T1", "theme:T2"}));
    manager.SetTheme("");
    EXPECT_FALSE(QFile::exists(":/A/style.qss"));
    manager.UnregisterObserver(&observer);
}

TEST_F(LookAndFeelManagerTest, LocalizedThemeNameFollowsTheCurrentLocale)
{
    m_root.AddTheme("T", kTitle);
    for (const char* locale : {"en_US", "ru_RU", "de_DE"})
        m_root.AddLocale(locale);
    App::LookAndFeelManager& manager = Make();

    const struct
    {
        const char* locale;
        const char* theme;
        const char* title;
        bool warns;
    } rows[] = {
        {"en_US", "T", "Night", false},
        {"ru_RU", "T", "Ночь", false},
        {"de_DE", "T", "T", true},
        {"en_US", "NoSuchTheme", "NoSuchTheme", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.theme);
        manager.SetLocale(row.locale);
        LogCapture log;
        EXPECT_EQ(manager.GetLocalizedThemeName(row.theme), row.title);
        const std::string warning =
            std::string("No title found for theme [") + row.theme + "] on language [" + row.locale + "]!";
        EXPECT_EQ(log.Count(google::GLOG_WARNING, warning), row.warns ? 1 : 0);
    }
}

TEST_F(LookAndFeelManagerTest, DamagedTitleFilesCostOnlyTheTitles)
{
    m_root.AddTheme("Broken", "{\"ThemeName\": {\"en_US\": ");
    m_root.AddTheme("Numeric", R"({"ThemeName": {"en_US": 5}})");
    m_root.AddLocale("en_US");

    LogCapture log;
    App::LookAndFeelManager& manager = Make();
    EXPECT_EQ(log.Count(google::GLOG_ERROR, "Cannot read the title file of theme [Broken]"), 1);
    EXPECT_EQ(Sorted(manager.GetThemes()), (std::vector<std::string>{"Broken", "Numeric"}));

    manager.SetLocale("en_US");
    EXPECT_EQ(manager.GetLocalizedThemeName("Broken"), "Broken");
    EXPECT_EQ(manager.GetLocalizedThemeName("Numeric"), "Numeric");
}

TEST_F(LookAndFeelManagerTest, ObserversRegisterOnceAndUnregister)
{
    m_root.AddTheme("T", kTitle);
    App::LookAndFeelManager& manager = Make();
    RecordingObserver kept;
    RecordingObserver removed;
    RecordingObserver never;
    manager.RegisterObserver(nullptr);
    manager.RegisterObserver(&kept);
    manager.RegisterObserver(&removed);
    manager.RegisterObserver(&kept);
    manager.UnregisterObserver(&never);
    manager.UnregisterObserver(nullptr);
    manager.UnregisterObserver(&removed);

    manager.SetTheme("T");

    EXPECT_EQ(kept.events, (std::vector<std::string>{"theme:T"}));
    EXPECT_TRUE(removed.events.empty());
    manager.UnregisterObserver(&kept);
}

TEST_F(LookAndFeelManagerTest, AnObserverMaySwitchTheThemeFromItsCall)
{
    m_root.AddTheme("T1", kTitle);
    m_root.AddTheme("T2", kTitle);
    App::LookAndFeelManager& manager = Make();

    struct Switcher : RecordingObserver
    {
        App::LookAndFeelManager* manager = nullptr;
        void OnThemeChanged(const std::string& theme) override
        {
            RecordingObserver::OnThemeChanged(theme);
            if (theme == "T1")
                manager->SetTheme("T2");
        }
    } switcher;
    switcher.manager = &manager;
    RecordingObserver later;
    manager.RegisterObserver(&switcher);
    manager.RegisterObserver(&later);

    manager.SetTheme("T1");

    // The nested notification runs at once, inside the outer one.
    EXPECT_EQ(switcher.events, (std::vector<std::string>{"theme:T1", "theme:T2"}));
    EXPECT_EQ(later.events, (std::vector<std::string>{"theme:T2", "theme:T1"}));
    EXPECT_EQ(manager.GetCurrentTheme(), "T2");
    manager.UnregisterObserver(&switcher);
    manager.UnregisterObserver(&later);
}

} // namespace
