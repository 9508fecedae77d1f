#pragma once

#include "AppFrameworkExport.h"
#include "AppKernel/ILinksManager.h"
#include "CommonUtils/NotNull.h"

#include <memory>

namespace Orvane::App {

class ICustomizationManager;
class ILookAndFeelManager;
class IMailSettingsManager;
class IProductSettingsManager;
class IInstallerSettingsManager;

/// The product's links, read from the links file of the installation: an INI
/// file whose [Links] section maps key strings (URLKeyNames) to addresses.
/// An address may name the current locale: "{locale}" becomes the locale code
/// ("de_DE") and "{language}" its language ("de"), as the customisation
/// manager's current locale gives them ("en_US" when none is chosen).
/// @code
/// [Links]
/// HELP_URL_menu=https://help.example/{language}/index.html
/// @endcode
/// The file is read once, at construction.
class APPFRAMEWORK_EXPORT LinksManager : public virtual ILinksManager
{
public:
    /// Reads "links.ini" of the installed resources.
    LinksManager(NotNull<std::shared_ptr<ICustomizationManager>> customizationManager,
                 NotNull<std::shared_ptr<ILookAndFeelManager>> lookAndFeelManager,
                 NotNull<std::shared_ptr<IMailSettingsManager>> mailSettingsManager,
                 NotNull<std::shared_ptr<IProductSettingsManager>> productSettingsManager,
                 const std::shared_ptr<IInstallerSettingsManager>& installerSettingsManager);

    /// Reads the links file at `linksFile` (a missing file gives no links).
    LinksManager(NotNull<std::shared_ptr<ICustomizationManager>> customizationManager, const QString& linksFile);

    ~LinksManager() override;

    LinksManager(const LinksManager&) = delete;
    LinksManager& operator=(const LinksManager&) = delete;

    /// "links.ini" in the folder of the installed resources.
    static QString DefaultLinksFile();

    QString GetUrl(const QString& key) const override;
    QString GetUrl(URLKeys key) const override;
    QString GenerateUrl(const QString& url, const QMap<QString, QString>& parameters) const override;

    /// Opens the address through QDesktopServices (http and https go to the
    /// user's browser).
    void OpenUrl(const QString& url) const override;
    void OpenUrl(URLKeys key) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
