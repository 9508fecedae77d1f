// The language and theme menus kept in step with the manager.
#include "App/Application/LookAndFeel/LookAndFeelHandler.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMetaMethod>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

// Records what the handler asks and tells the observers as a manager would.
class FakeManager : public App::ILookAndFeelManager
{
public:
    void Initialize(const std::string&, const std::string&) override {}
    const std::string& GetCurrentLocale() const override { return locale; }
    const std::list<std::string>& GetLocales() const override { return names; }
    const std::list<std::string>& GetThemes() const override { return names; }
    void SetLocale(const std::string& code) override
    {
        log.push_back("SetLocale:" + code);
        locale = settleOn.empty() ? code : settleOn;
        for (App::ILookAndFeelObserver* observer : std::vector<App::ILookAndFeelObserver*>(observers))
            observer->OnLocaleChanged(locale);
    }
    void SetTheme(const std::string& name) override
    {
        log.push_back("SetTheme:" + name);
        theme = name;
        for (App::ILookAndFeelObserver* observer : std::vector<App::ILookAndFeelObserver*>(observers))
            observer->OnThemeChanged(theme);
    }
    const std::string& GetCurrentTheme() const override { return theme; }
    std::string GetLocalizedThemeName(const std::string& name) const override
    {
        ++titleCalls;
        const auto found = titles.find(name);
        return found != titles.end() ? found->second : name;
    }
    void ApplyTheme(const ThemeDescription&) override {}
    std::string GetUnitedStylesheet() override { return std::string(); }
    std::string GetDefaultLocale() const override { return "unknown"; }
    void RegisterObserver(App::ILookAndFeelObserver* observer) override { observers.push_back(observer); }
    void UnregisterObserver(App::ILookAndFeelObserver* observer) override
    {
        observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
    }

    std::string locale;
    std::string theme;
    std::string settleOn;
    std::list<std::string> names;
    std::map<std::string, std::string> titles;
    mutable int titleCalls = 0;
    std::vector<App::ILookAndFeelObserver*> observers;
    std::vector<std::string> log;
};

std::vector<std::string> Texts(const QMenu& menu)
{
    std::vector<std::string> texts;
    for (QAction* action : menu.actions())
        texts.push_back(action->isSeparator() ? std::string("|") : action->text().toStdString());
    return texts;
}

std::vector<std::string> Checked(const QMenu& menu)
{
    std::vector<std::string> checked;
    for (QAction* action : menu.actions())
        if (action->isChecked())
            checked.push_back(action->data().toString().toStdString());
    return checked;
}

QAction* ActionOf(const QMenu& menu, const std::string& value, int occurrence = 0)
{
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->data().toString().toStdString() == value && occurrence-- == 0)
            return action;
    return nullptr;
}

class LookAndFeelHandlerTest : public ::testing::Test
{
protected:
    LookAndFeelHandlerTest() : m_manager(std::make_shared<FakeManager>())
    {
        m_manager->titles = {{"Dark", "Dark"}, {"Light", "Light"}};
        m_handler = std::make_unique<App::LookAndFeelHandler>(m_manager, &m_locales, &m_themes, nullptr);
        QObject::connect(m_handler.get(), &App::LookAndFeelHandler::LocaleChanged,
                         [this](const std::string& code) { m_manager->log.push_back("LocaleChanged:" + code); });
        QObject::connect(m_handler.get(), &App::LookAndFeelHandler::ThemeChanged,
                         [this](const std::string& name) { m_manager->log.push_back("ThemeChanged:" + name); });
    }

    std::shared_ptr<FakeManager> m_manager;
    QMenu m_locales;
    QMenu m_themes;
    std::unique_ptr<App::LookAndFeelHandler> m_handler;
};

TEST_F(LookAndFeelHandlerTest, LocaleEntriesCarryTheLanguageNames)
{
    m_handler->SetLocaleList({"de_DE", "xx_YY", "und", "ger", "nob", "ja_JP"});
    EXPECT_EQ(Texts(m_locales),
              (std::vector<std::string>{"Deutsch", "xx_YY", "", "German", "Norwegian Bokmål", "日本語", "|"}));
    EXPECT_TRUE(Checked(m_locales).empty());
    for (QAction* action : m_locales.actions())
        EXPECT_TRUE(action->isSeparator() || action->isCheckable());
}

TEST_F(LookAndFeelHandlerTest, ThemeEntriesCarryTheManagersTitles)
{
    m_manager->titles["Dark"] = "Dunkel";
    m_handler->SetThemeList({"Dark", "Light"});
    EXPECT_EQ(Texts(m_themes), (std::vector<std::string>{"Dunkel", "Light"}));
}

TEST_F(LookAndFeelHandlerTest, TheLocaleMenuEndsWithExactlyOneSeparator)
{
    m_handler->SetLocaleList({"en_US", "ru_RU"});
    m_handler->SetLocaleList({"en_US", "ru_RU"});
    m_handler->SelectLocale("ru_RU");
    m_handler->Refresh();
    m_handler->SetLocaleMenu(&m_locales);
    m_handler->SetThemeList({"Dark"});
    m_handler->SelectTheme("Dark");
    m_handler->Refresh();

    EXPECT_EQ(Texts(m_locales), (std::vector<std::string>{"English", "Русский", "|"}));
    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"ru_RU"}));
    EXPECT_EQ(Texts(m_themes), (std::vector<std::string>{"Dark"}));
    EXPECT_EQ(Checked(m_themes), (std::vector<std::string>{"Dark"}));
}

TEST_F(LookAndFeelHandlerTest, RefreshWithoutACurrentLocaleLeavesTheLocaleMenuAlone)
{
    QMenu menu;
    QAction* own = menu.addAction(QStringLiteral("Own entry"));
    m_handler->SetLocaleList({"en_US"});
    m_handler->SetLocaleMenu(&menu); // runs Refresh
    EXPECT_EQ(menu.actions(), QList<QAction*>{own});
}

TEST_F(LookAndFeelHandlerTest, DetachingAMenuClearsItAndLaterListsAreOnlyStored)
{
    m_handler->SetLocaleList({"en_US", "de_DE"});
    m_handler->SetLocaleMenu(nullptr);
    EXPECT_TRUE(m_locales.actions().isEmpty());

    m_handler->SetLocaleList({"ru_RU"});
    m_handler->SelectLocale("ru_RU");
    EXPECT_TRUE(m_locales.actions().isEmpty());

    m_handler->SetLocaleMenu(&m_locales); // built from the stored list
    EXPECT_EQ(Texts(m_locales), (std::vector<std::string>{"Русский", "|"}));
    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"ru_RU"}));
}

TEST_F(LookAndFeelHandlerTest, SelectingAnUnknownValueKeepsTheCheckMark)
{
    m_handler->SetLocaleList({"en_US", "de_DE"});
    m_handler->SelectLocale("de_DE");
    m_handler->SelectLocale("fr_FR");
    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"de_DE"}));
}

TEST_F(LookAndFeelHandlerTest, AChoiceInTheLocaleMenuSwitchesAnnouncesAndRelabels)
{
    m_handler->SetLocaleList({"en_US", "ru_RU"});
    m_handler->SetThemeList({"Dark", "Light"});
    m_handler->SelectLocale("en_US");
    ActionOf(m_locales, "en_US")->setText(QStringLiteral("stale"));
    m_manager->titles["Dark"] = "Тёмная";
    const int titleCallsBefore = m_manager->titleCalls;

    ActionOf(m_locales, "ru_RU")->trigger();

    EXPECT_EQ(m_manager->log, (std::vector<std::string>{"SetLocale:ru_RU", "LocaleChanged:ru_RU"}));
    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"ru_RU"}));
    EXPECT_EQ(Texts(m_locales), (std::vector<std::string>{"English", "Русский", "|"}));
    EXPECT_EQ(Texts(m_themes), (std::vector<std::string>{"Тёмная", "Light"}));
    EXPECT_EQ(m_manager->titleCalls - titleCallsBefore, 2);
}

TEST_F(LookAndFeelHandlerTest, AChoiceInTheThemeMenuSwitchesAndAnnouncesWithoutRelabelling)
{
    m_handler->SetThemeList({"Dark", "Light"});
    m_handler->SelectTheme("Dark");
    const int titleCallsBefore = m_manager->titleCalls;

    ActionOf(m_themes, "Light")->trigger();

    EXPECT_EQ(m_manager->log, (std::vector<std::string>{"SetTheme:Light", "ThemeChanged:Light"}));
    EXPECT_EQ(Checked(m_themes), (std::vector<std::string>{"Light"}));
    EXPECT_EQ(m_manager->titleCalls, titleCallsBefore);
}

TEST_F(LookAndFeelHandlerTest, WhenTheManagerSettlesElsewhereTheChosenEntryIsAnnounced)
{
    m_handler->SetLocaleList({"en_US", "ru_RU"});
    m_manager->settleOn = "en_US";
    ActionOf(m_locales, "ru_RU")->trigger();
    EXPECT_EQ(m_manager->log, (std::vector<std::string>{"SetLocale:ru_RU", "LocaleChanged:ru_RU"}));
    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"ru_RU"}));
}

TEST_F(LookAndFeelHandlerTest, SwitchesMadeOnTheManagerMoveTheCheckMarkOnly)
{
    m_handler->SetLocaleList({"en_US", "de_DE"});
    m_handler->SetThemeList({"Dark", "Light"});
    m_handler->SelectLocale("en_US");
    m_manager->titles["Dark"] = "Dunkel";

    m_manager->SetLocale("de_DE");
    m_manager->SetTheme("Light");

    EXPECT_EQ(Checked(m_locales), (std::vector<std::string>{"de_DE"}));
    EXPECT_EQ(Checked(m_themes), (std::vector<std::string>{"Light"}));
    EXPECT_EQ(Texts(m_themes), (std::vector<std::string>{"Dark", "Light"})) << "titles keep their old language";
    EXPECT_EQ(m_manager->log, (std::vector<std::string>{"SetLocale:de_DE", "SetTheme:Light"}))
        << "no signal for switches made elsewhere";
}

TEST_F(LookAndFeelHandlerTest, RepeatedEntriesGiveTwoActionsAndTheLastOneCounts)
{
    m_handler->SetLocaleList({"de_DE", "de_DE"});
    m_handler->SelectLocale("de_DE");
    EXPECT_FALSE(ActionOf(m_locales, "de_DE", 0)->isChecked());
    EXPECT_TRUE(ActionOf(m_locales, "de_DE", 1)->isChecked());

    m_handler->SetThemeList({"Dark", "Dark"});
    m_manager->titles["Dark"] = "Dunkel";
    ActionOf(m_locales, "de_DE", 1)->trigger(); // re-labels through Retranslate
    EXPECT_EQ(Texts(m_themes), (std::vector<std::string>{"Dark", "Dunkel"}));
}

TEST_F(LookAndFeelHandlerTest, IsAnObserverByMetaCastAndUnregistersAtDestruction)
{
    App::ILookAndFeelObserver* observer = qobject_cast<App::ILookAndFeelObserver*>(m_handler.get());
    EXPECT_EQ(observer, static_cast<App::ILookAndFeelObserver*>(m_handler.get()));
    EXPECT_EQ(m_handler->qt_metacast("ILookAndFeelObserver"), static_cast<void*>(observer));
    EXPECT_EQ(m_manager->observers, (std::vector<App::ILookAndFeelObserver*>{observer}));

    const QMetaObject* meta = m_handler->metaObject();
    const int offset = meta->methodOffset();
    const char* names[] = {"LocaleChanged", "ThemeChanged", "OnInnerLocaleChanged", "OnInnerThemeChanged",
                           "Retranslate"};
    ASSERT_EQ(meta->methodCount() - offset, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(meta->method(offset + i).name().toStdString(), names[i]);
    EXPECT_EQ(meta->method(offset).methodType(), QMetaMethod::Signal);
    EXPECT_EQ(meta->method(offset + 2).access(), QMetaMethod::Private);

    m_handler.reset();
    EXPECT_TRUE(m_manager->observers.empty());
}

} // namespace
