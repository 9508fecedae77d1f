#include "App/Application/LookAndFeel/LookAndFeelHandler.h"

#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "ZQtUtil/StringConversion.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <utility>

namespace Orvane::App {

namespace {

// Locale codes carry the language's own name, ISO 639-2 codes the English one.
const std::map<std::string, std::string> kLanguageNames = {
    {"en_US", "English"},        {"ru_RU", "Русский"},
    {"de_DE", "Deutsch"},        {"fr_FR", "Français"},
    {"es_ES", "Español"},        {"it_IT", "Italiano"},
    {"ja_JP", "日本語"},         {"nl_NL", "Nederlands"},
    {"pl_PL", "Polski"},         {"pt_BR", "Português Brasileiro"},
    {"tr_TR", "Türkçe"},         {"zh_CN", "简体中文"},
    {"ko_KR", "한국어"},         {"zh_TW", "繁體中文"},
    {"ara", "Arabic"},           {"bel", "Belarusian"},
    {"cat", "Catalan"},          {"chi", "Chinese"},
    {"dan", "Danish"},           {"dut", "Dutch"},
    {"eng", "English"},          {"fin", "Finnish"},
    {"fre", "French"},           {"ger", "German"},
    {"heb", "Hebrew"},           {"hin", "Hindi"},
    {"hun", "Hungarian"},        {"ita", "Italian"},
    {"jpn", "Japanese"},         {"nno", "Norwegian Nynorsk"},
    {"nob", "Norwegian Bokmål"}, {"pol", "Polish"},
    {"por", "Portuguese"},       {"rus", "Russian"},
    {"slv", "Slovenian"},        {"spa", "Spanish"},
    {"swe", "Swedish"},          {"tur", "Turkish"},
    {"ukr", "Ukrainian"},        {"und", ""},
};

} // namespace

// The display name of a language key, or the key itself when the table lacks it.
std::string GetLanguageName(const std::string& key)
{
    const auto found = kLanguageNames.find(key);
    return found != kLanguageNames.end() ? found->second : key;
}

namespace {

template <typename Label>
void FillMenu(QMenu* menu, QActionGroup* group, const std::list<std::string>& entries,
              std::map<std::string, QAction*>& actions, Label label)
{
    if (menu == nullptr || group == nullptr)
        return;
    actions.clear();
    for (QAction* action : menu->actions())
        menu->removeAction(action);
    for (QAction* action : group->actions()) {
        group->removeAction(action);
        action->deleteLater();
    }
    for (const std::string& entry : entries) {
        auto* action = new QAction(group);
        action->setText(label(entry));
        action->setData(Util::Utf8ToQString(entry));
        action->setCheckable(true);
        group->addAction(action);
        menu->addAction(action);
        actions[entry] = action;
    }
}

} // namespace

LookAndFeelHandler::LookAndFeelHandler(std::shared_ptr<ILookAndFeelManager> manager, QMenu* localeMenu,
                                       QMenu* themeMenu, QObject* parent)
    : QObject(parent), m_manager(std::move(manager))
{
    m_locale.menu = localeMenu;
    m_theme.menu = themeMenu;
    m_manager->RegisterObserver(this);

    m_locale.group = new QActionGroup(this);
    m_locale.group->setExclusive(true);
    m_theme.group = new QActionGroup(this);
    m_theme.group->setExclusive(true);

    connect(m_locale.group, SIGNAL(triggered(QAction*)), this, SLOT(OnInnerLocaleChanged(QAction*)));
    connect(m_locale.group, SIGNAL(triggered(QAction*)), this, SLOT(Retranslate()));
    connect(m_theme.group, SIGNAL(triggered(QAction*)), this, SLOT(OnInnerThemeChanged(QAction*)));
}

LookAndFeelHandler::~LookAndFeelHandler()
{
    m_manager->UnregisterObserver(this);
}

void LookAndFeelHandler::FillLocaleMenu()
{
    FillMenu(m_locale.menu, m_locale.group, m_locale.entries, m_locale.actions,
             [](const std::string& code) { return Util::Utf8ToQString(GetLanguageName(code)); });
}

void LookAndFeelHandler::FillThemeMenu()
{
    FillMenu(m_theme.menu, m_theme.group, m_theme.entries, m_theme.actions,
             [this](const std::string& theme) { return Util::Utf8ToQString(m_manager->GetLocalizedThemeName(theme)); });
}

void LookAndFeelHandler::Check(Side& side, const std::string& value)
{
    if (side.menu == nullptr)
        return;
    const auto found = side.actions.find(value);
    if (found == side.actions.end())
        return;
    if (!found->second->isChecked())
        found->second->setChecked(true);
}

void LookAndFeelHandler::SetLocaleList(const std::list<std::string>& locales)
{
    if (&locales != &m_locale.entries)
        m_locale.entries = locales;
    if (m_locale.menu != nullptr) {
        FillLocaleMenu();
        m_locale.menu->addSeparator();
    }
}

void LookAndFeelHandler::SetThemeList(const std::list<std::string>& themes)
{
    if (&themes != &m_theme.entries)
        m_theme.entries = themes;
    if (m_theme.menu != nullptr)
        FillThemeMenu();
}

void LookAndFeelHandler::SetLocaleMenu(QMenu* menu)
{
    if (m_locale.menu != nullptr)
        m_locale.menu->clear();
    m_locale.menu = menu;
    Refresh();
}

void LookAndFeelHandler::SetThemeMenu(QMenu* menu)
{
    if (m_theme.menu != nullptr)
        m_theme.menu->clear();
    m_theme.menu = menu;
    Refresh();
}

void LookAndFeelHandler::SelectLocale(const std::string& locale)
{
    m_locale.current = locale;
    Check(m_locale, locale);
}

void LookAndFeelHandler::SelectTheme(const std::string& theme)
{
    m_theme.current = theme;
    Check(m_theme, theme);
}

void LookAndFeelHandler::Refresh()
{
    if (m_locale.menu != nullptr && !m_locale.current.empty()) {
        FillLocaleMenu();
        m_locale.menu->addSeparator();
        Check(m_locale, m_locale.current);
    }
    if (m_theme.menu != nullptr && !m_theme.current.empty()) {
        FillThemeMenu();
        Check(m_theme, m_theme.current);
    }
}

void LookAndFeelHandler::OnLocaleChanged(const std::string& locale)
{
    SelectLocale(locale);
}

void LookAndFeelHandler::OnThemeChanged(const std::string& theme)
{
    SelectTheme(theme);
}

void LookAndFeelHandler::OnInnerLocaleChanged(QAction* action)
{
    const std::string locale = Util::QStringToUtf8(action->data().toString());
    m_manager->SetLocale(locale);
    SelectLocale(locale);
    emit LocaleChanged(locale);
}

void LookAndFeelHandler::OnInnerThemeChanged(QAction* action)
{
    const std::string theme = Util::QStringToUtf8(action->data().toString());
    m_manager->SetTheme(theme);
    SelectTheme(theme);
    emit ThemeChanged(theme);
}

void LookAndFeelHandler::Retranslate()
{
    for (const auto& entry : m_locale.actions) {
        QAction* action = entry.second;
        action->setText(Util::Utf8ToQString(GetLanguageName(Util::QStringToUtf8(action->data().toString()))));
    }
    for (const auto& entry : m_theme.actions) {
        QAction* action = entry.second;
        action->setText(
            Util::Utf8ToQString(m_manager->GetLocalizedThemeName(Util::QStringToUtf8(action->data().toString()))));
    }
}

} // namespace Orvane::App
