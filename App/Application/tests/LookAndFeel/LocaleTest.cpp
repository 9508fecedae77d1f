// Locales: the choice of a locale and the translators of the modules.
#include "App/Application/LookAndFeel/Details/ChooseLocale.h"
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "LookAndFeelTestSupport.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Orvane;
using Testing::RecordingObserver;
using Testing::ResourcesRoot;

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("LookAndFeelFixture", text);
}

struct ChoiceRow
{
    const char* name;
    const char* requested;
    std::list<std::string> available;
    QStringList systemLanguages;
    const char* expected;
};

void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

// The decision table of the locale choice, and a few more edges.
const std::vector<ChoiceRow>& ChoiceRows()
{
    static const std::vector<ChoiceRow> rows = {
        {"InstalledRequestIsTaken", "ru_RU", {"en_US", "ru_RU"}, {"ja-JP"}, "ru_RU"},
        {"UnknownTakesTheFirstSystemLanguage", "unknown", {"en_US", "de_DE", "ru_RU"}, {"de-DE", "en-US"}, "de_DE"},
        {"EmptyRequestAndPortugueseSystem", "", {"en_US", "pt_BR"}, {"pt-PT"}, "pt_BR"},
        {"ChineseHongKongIsTraditional", "unknown", {"zh_CN", "zh_TW"}, {"zh-Hant-HK"}, "zh_TW"},
        {"ChineseMainlandIsSimplified", "unknown", {"zh_CN", "zh_TW"}, {"zh-CN"}, "zh_CN"},
        {"RequestNotInstalledFallsBack", "fr_FR", {"en_US", "de_DE"}, {"en-GB"}, "en_US"},
        {"NothingInstalled", "unknown", {}, {"de-DE"}, "en_US"},
        {"FallbackNeedNotBeInstalled", "unknown", {"de_DE"}, {"ja-JP"}, "en_US"},
        {"ChineseSingaporeIsTraditional", "unknown", {"zh_CN", "zh_TW"}, {"zh-SG"}, "zh_TW"},
        {"LetterCaseCounts", "de_de", {"de_DE"}, {"ja-JP"}, "en_US"},
        {"LaterSystemLanguageMayDecide", "unknown", {"en_US", "ru_RU"}, {"ja-JP", "ru-RU"}, "ru_RU"},
    };
    return rows;
}

class ChooseLocaleTest : public ::testing::TestWithParam<ChoiceRow>
{};

TEST_P(ChooseLocaleTest, ChoosesAsTheTableSays)
{
    const ChoiceRow& row = GetParam();
    EXPECT_EQ(App::ChooseLocale(row.requested, row.available, row.systemLanguages, "unknown"), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ChooseLocaleTest, ::testing::ValuesIn(ChoiceRows()), Testing::RowName());

TEST(ChooseLocaleDefaultTest, ADefaultOtherThanUnknownIsTheFallback)
{
    EXPECT_EQ(App::ChooseLocale("unknown", {"de_DE"}, {"ja-JP"}, "fr_FR"), "fr_FR");
    EXPECT_EQ(App::ChooseLocale("unknown", {"de_DE"}, {"ja-JP"}, ""), "en_US");
}

// Sets the default locale, whose user-interface languages stand in for the
// system's, for the life of the object.
class ScopedDefaultLocale
{
public:
    explicit ScopedDefaultLocale(const QString& name) : m_previous(QLocale()) { QLocale::setDefault(QLocale(name)); }
    ~ScopedDefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

class ManagerLocaleTableTest : public ::testing::TestWithParam<ChoiceRow>
{};

TEST_P(ManagerLocaleTableTest, SetLocaleChoosesAsTheTableSays)
{
    const ChoiceRow& row = GetParam();
    ResourcesRoot root;
    for (const std::string& locale : row.available)
        root.AddLocale(QString::fromStdString(locale));
    // The default locale yields one language (with its variants); the row's
    // first language decides when the request is not taken.
    ScopedDefaultLocale system(row.systemLanguages.front());
    App::LookAndFeelManager manager(ioPath(root.Utf8Path()), "ThemeName", {}, {});
    manager.SetLocale(row.requested);
    EXPECT_EQ(manager.GetCurrentLocale(), row.expected);
}

std::vector<ChoiceRow> SingleLanguageRows()
{
    std::vector<ChoiceRow> rows;
    for (const ChoiceRow& row : ChoiceRows())
        if (std::string(row.name) != "LaterSystemLanguageMayDecide")
            rows.push_back(row);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, ManagerLocaleTableTest, ::testing::ValuesIn(SingleLanguageRows()), Testing::RowName());

class LocaleTest : public ::testing::Test
{
protected:
    LocaleTest()
    {
        m_root.AddLocale("ru_RU");
        m_root.AddTranslation("ru_RU", "B_ru_RU.qm");
        m_root.AddTranslation("ru_RU", "C_ru_RU.qm");
        m_root.AddLocale("de_DE");
        m_root.AddTranslation("de_DE", "B_de_DE.qm");
    }

    std::unique_ptr<App::LookAndFeelManager> Make(const std::list<std::string>& modules)
    {
        return std::make_unique<App::LookAndFeelManager>(ioPath(m_root.Utf8Path()), "ThemeName", modules,
                                                         std::list<std::string>());
    }

    ResourcesRoot m_root;
};

TEST_F(LocaleTest, OnlyTheTranslationsOfTheModulesAreInstalled)
{
    auto manager = Make({"A", "B"});
    manager->SetLocale("ru_RU");
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Привет из B"));
    EXPECT_EQ(Translate("OnlyB"), QStringLiteral("Только B"));
    EXPECT_EQ(Translate("OnlyC"), QStringLiteral("OnlyC"));
}

TEST_F(LocaleTest, WithoutModulesEveryTranslationIsInstalled)
{
    auto manager = Make({});
    manager->SetLocale("ru_RU");
    EXPECT_EQ(Translate("OnlyB"), QStringLiteral("Только B"));
    EXPECT_EQ(Translate("OnlyC"), QStringLiteral("Только C"));
}

TEST_F(LocaleTest, LaterModulesWin)
{
    auto manager = Make({"C", "B"});
    manager->SetLocale("ru_RU");
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Привет из B"));
    manager.reset();
    manager = Make({"B", "C"});
    manager->SetLocale("ru_RU");
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Привет из C"));
}

TEST_F(LocaleTest, TheSameLocaleAgainChangesNothingAndNotifiesNobody)
{
    auto manager = Make({"B"});
    RecordingObserver observer;
    manager->RegisterObserver(&observer);
    manager->SetLocale("ru_RU");
    manager->SetLocale("ru_RU");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"locale:ru_RU"}));
    EXPECT_EQ(Translate("OnlyB"), QStringLiteral("Только B"));
    manager->UnregisterObserver(&observer);
}

TEST_F(LocaleTest, SwitchingRemovesEveryTranslatorOfTheOldLocale)
{
    auto manager = Make({"B", "C"});
    RecordingObserver observer;
    manager->RegisterObserver(&observer);
    manager->SetLocale("ru_RU");
    manager->SetLocale("de_DE");
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Hallo aus B"));
    EXPECT_EQ(Translate("OnlyB"), QStringLiteral("OnlyB"));
    EXPECT_EQ(Translate("OnlyC"), QStringLiteral("OnlyC"));
    EXPECT_EQ(observer.events, (std::vector<std::string>{"locale:ru_RU", "locale:de_DE"}));
    manager->UnregisterObserver(&observer);

    manager.reset(); // the destructor takes the translators out
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Hello"));
}

TEST_F(LocaleTest, AFallbackThatIsNotInstalledBecomesCurrentWithoutTranslators)
{
    ScopedDefaultLocale system(QStringLiteral("ja_JP"));
    auto manager = Make({"B"});
    RecordingObserver observer;
    manager->RegisterObserver(&observer);
    manager->SetLocale("unknown");
    EXPECT_EQ(manager->GetCurrentLocale(), "en_US");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"locale:en_US"}));
    EXPECT_EQ(Translate("Hello"), QStringLiteral("Hello"));
    manager->UnregisterObserver(&observer);
}

TEST_F(LocaleTest, InitializeSetsTheLocaleFirstThenTheTheme)
{
    m_root.AddTheme("T", R"({"ThemeName": {"de_DE": "Nacht"}})");
    auto manager = Make({"B"});
    RecordingObserver observer;
    manager->RegisterObserver(&observer);
    manager->Initialize("de_DE", "T");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"locale:de_DE", "theme:T"}));
    EXPECT_EQ(manager->GetLocalizedThemeName("T"), "Nacht");
    manager->UnregisterObserver(&observer);
    manager->SetTheme("");
}

// A derived manager supplies its own default through the table of virtual
// functions.
class FrenchByDefault : public App::LookAndFeelManager
{
public:
    using App::LookAndFeelManager::LookAndFeelManager;
    std::string GetDefaultLocale() const override { return "fr_FR"; }
};

TEST_F(LocaleTest, TheDefaultLocaleComesFromTheDerivedClass)
{
    ScopedDefaultLocale system(QStringLiteral("ja_JP"));
    FrenchByDefault manager(ioPath(m_root.Utf8Path()), "ThemeName", {}, {});
    manager.SetLocale("unknown");
    EXPECT_EQ(manager.GetCurrentLocale(), "fr_FR");
}

} // namespace
