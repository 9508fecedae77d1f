#pragma once

#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// A look-and-feel manager whose locale the test switches; it tells its
/// observers as the real manager does, and has no themes.
/// @code
/// auto lookAndFeel = std::make_shared<Testing::LocaleLookAndFeel>();
/// application->SetLookAndFeel(lookAndFeel);
/// lookAndFeel->SetLocale("de_DE"); // observers hear OnLocaleChanged("de_DE")
/// @endcode
class LocaleLookAndFeel : public App::ILookAndFeelManager
{
public:
    void Initialize(const std::string& locale, const std::string&) override { SetLocale(locale); }
    const std::string& GetCurrentLocale() const override { return m_locale; }
    const std::list<std::string>& GetLocales() const override { return m_none; }
    const std::list<std::string>& GetThemes() const override { return m_none; }
    void SetLocale(const std::string& locale) override
    {
        m_locale = locale;
        for (App::ILookAndFeelObserver* observer : observers)
            observer->OnLocaleChanged(locale);
    }
    void SetTheme(const std::string&) override {}
    const std::string& GetCurrentTheme() const override { return m_theme; }
    std::string GetLocalizedThemeName(const std::string& name) const override { return name; }
    void ApplyTheme(const ThemeDescription&) override {}
    std::string GetUnitedStylesheet() override { return std::string(); }
    std::string GetDefaultLocale() const override { return "en_US"; }
    void RegisterObserver(App::ILookAndFeelObserver* observer) override { observers.push_back(observer); }
    void UnregisterObserver(App::ILookAndFeelObserver* observer) override
    {
        observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
    }

    std::vector<App::ILookAndFeelObserver*> observers;

private:
    std::string m_locale = "en_US";
    std::string m_theme = "Dark";
    std::list<std::string> m_none;
};

} // namespace Orvane::Testing
