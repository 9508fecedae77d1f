#pragma once

#include "ApplicationExport.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace Orvane::App {

class IProductSettingsManager;

/// The browser in which the application opens web links: the one the
/// installer recorded (installer setting "Browser"), else the one found at an
/// earlier run (product setting "PreferredBrowser"). The path of its
/// executable is found lazily, at the first Path call, by the platform's
/// FindPath, and remembered in the product settings.
/// @code
/// browser.SetContextCallback([&] { return AbstractPreferredBrowser::PreferredBrowserContext{locale, name, saved}; });
/// const QString program = browser.Path(); // empty: use the system's default browser
/// @endcode
/// GUI thread only.
class APPLICATION_EXPORT AbstractPreferredBrowser
{
public:
    struct PreferredBrowserContext
    {
        /// The user-interface locale ("en_US").
        QString locale;
        /// Executable file name of the browser chosen at installation, lower
        /// case; empty when the installer recorded none.
        QString browserName;
        /// The path found earlier; empty when none was stored.
        QString savedPath;
    };

    explicit AbstractPreferredBrowser(const std::shared_ptr<IProductSettingsManager>& productSettings);
    AbstractPreferredBrowser(const AbstractPreferredBrowser& other);
    AbstractPreferredBrowser& operator=(const AbstractPreferredBrowser& other);
    virtual ~AbstractPreferredBrowser();

    void SetContextCallback(const std::function<PreferredBrowserContext()>& callback);

    /// Resolves the path for the context and stores a changed (or empty) one
    /// under "PreferredBrowser".
    void Init(const PreferredBrowserContext& context);

    /// The browser's executable; resolved again (through the context
    /// callback) while it is empty or its file is gone. May be empty.
    QString Path();

    /// File name of the current path, without resolving.
    QString Name() const;

    /// A user agent string that matches the current browser, without
    /// resolving; the first row's for a browser without a row.
    QString UserAgent() const;

protected:
    virtual QString FindPath(const PreferredBrowserContext& context) const = 0;

private:
    static const std::map<QString, QString> m_UserAgentMap;

    QString m_path;
    std::function<PreferredBrowserContext()> m_contextCallback;
    std::shared_ptr<IProductSettingsManager> m_productSettings;
};

} // namespace Orvane::App
