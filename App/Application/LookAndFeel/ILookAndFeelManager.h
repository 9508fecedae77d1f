#pragma once

#include "ApplicationExport.h"

#include <list>
#include <string>

namespace Orvane::App {

class ILookAndFeelObserver;

/// The application's look and feel: the installed locales and themes, the
/// current ones, and the combined style sheet of the current theme. Every
/// string is UTF-8: locale codes ("en_US"), theme names (the names of the theme
/// folders) and the sheet.
///
/// @code
/// auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
/// std::shared_ptr<App::ILookAndFeelManager> lookAndFeel = app ? app->GetLookAndFeel() : nullptr;
/// if (lookAndFeel)
///     qApp->setStyleSheet(Util::Utf8ToQString(lookAndFeel->GetUnitedStylesheet()));
/// @endcode
class APPLICATION_EXPORT ILookAndFeelManager
{
public:
    /// The files of one theme, as resource paths (":/Module/style.qss").
    struct ThemeDescription
    {
        /// The style sheets, in joining order.
        std::list<std::string> styleSheets;
        /// The "fonts.json" files whose variables go into the joined sheet.
        std::list<std::string> fontVariableFiles;
        /// The "fonts.manifest" files that list font files to register.
        std::list<std::string> fontManifests;
    };

    virtual ~ILookAndFeelManager();

    /// SetLocale, then SetTheme.
    virtual void Initialize(const std::string& locale, const std::string& theme) = 0;
    virtual const std::string& GetCurrentLocale() const = 0;
    virtual const std::list<std::string>& GetLocales() const = 0;
    virtual const std::list<std::string>& GetThemes() const = 0;
    virtual void SetLocale(const std::string& locale) = 0;
    virtual void SetTheme(const std::string& theme) = 0;
    virtual const std::string& GetCurrentTheme() const = 0;
    /// The theme's title in the current locale, or the name itself.
    virtual std::string GetLocalizedThemeName(const std::string& theme) const = 0;
    /// Rebuilds the combined style sheet from the description.
    virtual void ApplyTheme(const ThemeDescription& description) = 0;
    /// The combined sheet, for QApplication::setStyleSheet.
    virtual std::string GetUnitedStylesheet() = 0;
    /// The locale that stands for "none chosen" ("unknown").
    virtual std::string GetDefaultLocale() const = 0;
    /// Null and already registered observers are ignored; observers are not owned.
    virtual void RegisterObserver(ILookAndFeelObserver* observer) = 0;
    virtual void UnregisterObserver(ILookAndFeelObserver* observer) = 0;
};

} // namespace Orvane::App
