#include "App/Application/Links/Details/URLHandler.h"

#include "App/Application/Links/PreferredBrowser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Orvane::App {

URLHandler::URLHandler(QObject* parent, PreferredBrowser& browser) : QObject(parent), m_browser(browser)
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "OpenURLWithPreferredBrowser");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenURLWithPreferredBrowser");
}

URLHandler::~URLHandler() = default;

void URLHandler::OpenURLWithPreferredBrowser(const QUrl& url)
{
    const QString program = m_browser.Path();
    if (!program.isEmpty() && QProcess::startDetached(program, {url.toString()}))
        return;
    // Called from inside a handler, QDesktopServices skips the handlers and
    // asks the system's default browser.
    QDesktopServices::openUrl(url);
}

} // namespace Orvane::App
