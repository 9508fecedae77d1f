#pragma once

#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"
#include "ApplicationExport.h"

#include <QObject>

#include <list>
#include <map>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QMenu;

namespace Orvane::App {

class ILookAndFeelManager;

/// Keeps a language menu and a theme menu in step with the look-and-feel
/// manager: one checkable entry per locale or theme in an exclusive group. A
/// choice in a menu switches the manager and is announced by LocaleChanged or
/// ThemeChanged; a switch made elsewhere moves the check mark.
///
/// @code
/// auto* handler = new App::LookAndFeelHandler(lookAndFeel, languageMenu, themeMenu, window);
/// handler->SetLocaleList(lookAndFeel->GetLocales());
/// handler->SetThemeList(lookAndFeel->GetThemes());
/// handler->SelectLocale(lookAndFeel->GetCurrentLocale());
/// handler->SelectTheme(lookAndFeel->GetCurrentTheme());
/// @endcode
///
/// The menus are not owned; either may be null (its side then only keeps its
/// list and current entry).
class APPLICATION_EXPORT LookAndFeelHandler : public QObject, public ILookAndFeelObserver
{
    Q_OBJECT
    Q_INTERFACES(Orvane::App::ILookAndFeelObserver)

public:
    LookAndFeelHandler(std::shared_ptr<ILookAndFeelManager> manager, QMenu* localeMenu, QMenu* themeMenu,
                       QObject* parent);
    ~LookAndFeelHandler() override;

    void SetLocaleList(const std::list<std::string>& locales);
    void SetThemeList(const std::list<std::string>& themes);
    void SetLocaleMenu(QMenu* menu);
    void SetThemeMenu(QMenu* menu);
    void SelectLocale(const std::string& locale);
    void SelectTheme(const std::string& theme);
    /// Rebuilds both menus from the stored lists and current entries.
    void Refresh();

    void OnLocaleChanged(const std::string& locale) override;
    void OnThemeChanged(const std::string& theme) override;

signals:
    void LocaleChanged(const std::string& locale);
    void ThemeChanged(const std::string& theme);

private slots:
    void OnInnerLocaleChanged(QAction* action);
    void OnInnerThemeChanged(QAction* action);
    void Retranslate();

private:
    struct Side
    {
        QMenu* menu = nullptr;
        QActionGroup* group = nullptr;
        std::list<std::string> entries;
        std::map<std::string, QAction*> actions;
        std::string current;
    };

    void FillLocaleMenu();
    void FillThemeMenu();
    static void Check(Side& side, const std::string& value);

    std::shared_ptr<ILookAndFeelManager> m_manager;
    Side m_locale;
    Side m_theme;
};

} // namespace Orvane::App
