#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"
#include "ApplicationExport.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <QFileInfo>
#include <QList>
#include <QString>

#include <list>
#include <map>
#include <memory>
#include <string>

class QTranslator;

namespace Orvane {
class IQssExpander;
}

namespace Orvane::App {

/// The framework's look-and-feel manager. It finds the installed themes and
/// locales below `root`/resources:
///
///     resources/themes/<Theme>/<title file>       the theme's titles per locale
///     resources/themes/<Theme>/<Module>.rcc       Qt resources under ":/<Module>/":
///                                                 style.qss, fonts_win.qss,
///                                                 fonts.json, fonts.manifest
///     resources/locales/<locale>/<Module>_<locale>.qm
///
/// SetTheme registers the theme's resource files and joins their sheets (with
/// the font variables of the current locale substituted and the sheet passed
/// through the style-sheet expander) into the combined sheet; SetLocale
/// installs the locale's translators. Observers hear both switches.
///
/// @code
/// auto lookAndFeel = std::make_shared<App::LookAndFeelManager>(
///     ioPath(QCoreApplication::applicationDirPath().toStdString()), "ThemeName", modules, std::list<std::string>());
/// lookAndFeel->SetQssExpander(std::make_shared<QssExpander>());
/// lookAndFeel->Initialize("unknown", "Dark");
/// qApp->setStyleSheet(Util::Utf8ToQString(lookAndFeel->GetUnitedStylesheet()));
/// @endcode
///
/// GUI thread only, except the observer list, which is locked.
class APPLICATION_EXPORT LookAndFeelManager : public ILookAndFeelManager
{
public:
    /// Scans the resources folder. `modules` selects and orders the resource
    /// and translation files (all files when empty); `unusedNames` is not read.
    LookAndFeelManager(const ioPath& root, const std::string& titleFileName, const std::list<std::string>& modules,
                       const std::list<std::string>& unusedNames);
    /// Leaves the last theme's resource files registered; removes the translators.
    ~LookAndFeelManager() override;

    LookAndFeelManager(const LookAndFeelManager&) = delete;
    LookAndFeelManager& operator=(const LookAndFeelManager&) = delete;

    void Initialize(const std::string& locale, const std::string& theme) override;
    const std::string& GetCurrentLocale() const override;
    const std::list<std::string>& GetLocales() const override;
    const std::list<std::string>& GetThemes() const override;
    void SetLocale(const std::string& locale) override;
    void SetTheme(const std::string& theme) override;
    const std::string& GetCurrentTheme() const override;
    std::string GetLocalizedThemeName(const std::string& theme) const override;
    void ApplyTheme(const ThemeDescription& description) override;
    std::string GetUnitedStylesheet() override;
    std::string GetDefaultLocale() const override;
    void RegisterObserver(ILookAndFeelObserver* observer) override;
    void UnregisterObserver(ILookAndFeelObserver* observer) override;

    /// The expander every later ApplyTheme hands the sheet to; empty for none.
    void SetQssExpander(const std::shared_ptr<IQssExpander>& expander);

private:
    QList<QFileInfo> GetFilteredResourceList() const;
    void ClearCurrentTheme();
    std::string ValidateLocale(const std::string& locale) const;

    ioPath root;
    std::list<std::string> modules;
    std::list<std::string> locales;
    std::string currentLocale;
    std::list<std::string> themes;
    std::string currentTheme;
    std::map<std::string, Core::Property> themeTitles;
    QString unitedStylesheet;
    std::list<std::shared_ptr<QTranslator>> translators;
    Core::EventHandlerList<ILookAndFeelObserver, Core::SyncExecutePolicy> observers;
    std::shared_ptr<IQssExpander> expander;
};

} // namespace Orvane::App
