#pragma once

#include "App/Application/Extensions/Extension.h"
#include "App/Application/Links/AbstractPreferredBrowser.h"
#include "ApplicationExport.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace Orvane::App {

class ILookAndFeelManager;
class IInstallerSettingsManager;
class URLHandler;

/// The preferred browser of this platform, and the start hook that sends
/// every "http" and "https" link the application opens to it. The browser the
/// installer named (an executable file name in lower case) is looked for among
/// the running processes (/proc/<pid>/exe), then on the PATH, then among the
/// programs of the desktop entries (the "Exec" lines of the ".desktop" files
/// of the XDG applications folders).
/// @code
/// auto browser = std::make_shared<App::PreferredBrowser>(lookAndFeel, productSettings, installerSettings);
/// QDesktopServices::openUrl(QUrl("https://example.com/")); // starts the browser with that one argument
/// @endcode
class APPLICATION_EXPORT PreferredBrowser : public AbstractPreferredBrowser, public Extension
{
public:
    /// Installs the URL handler (parented to the application object) and reads
    /// the context from the three managers at each search; none may be null
    /// (std::logic_error).
    PreferredBrowser(const std::shared_ptr<ILookAndFeelManager>& lookAndFeel,
                     const std::shared_ptr<IProductSettingsManager>& productSettings,
                     const std::shared_ptr<IInstallerSettingsManager>& installerSettings);
    /// No URL handler and no context callback: Path gives what Init set.
    explicit PreferredBrowser(const std::shared_ptr<IProductSettingsManager>& productSettings);
    ~PreferredBrowser() override;

    PreferredBrowser(const PreferredBrowser&) = delete;
    PreferredBrowser& operator=(const PreferredBrowser&) = delete;

    void onStart() override;

protected:
    QString FindPath(const PreferredBrowserContext& context) const override;

private:
    // The application object parents the handler too: whichever goes first
    // deletes it, so the browser keeps it through a guarded pointer.
    QPointer<URLHandler> m_urlHandler;
};

/// The running processes whose executable names (file name, lower case) the
/// filter accepts: name to executable path; of two processes with the same
/// name the one enumerated last wins. Processes whose executable cannot be
/// read (other users') have an empty name. An empty filter throws
/// std::bad_function_call.
APPLICATION_EXPORT std::map<QString, QString> GetCurrentProcessMap(const std::function<bool(const QString&)>& filter);

} // namespace Orvane::App
