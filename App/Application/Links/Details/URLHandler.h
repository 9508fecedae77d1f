#pragma once

#include "ApplicationExport.h"

#include <QObject>

class QUrl;

namespace Orvane::App {

class PreferredBrowser;

/// Opens every "http" and "https" link that the application hands to
/// QDesktopServices::openUrl in the preferred browser, with the URL as the
/// browser's only argument; when there is no preferred browser, or it cannot
/// be started, the system's default handler opens the link. Registers itself
/// for both schemes when constructed.
class APPLICATION_EXPORT URLHandler : public QObject
{
    Q_OBJECT

public:
    URLHandler(QObject* parent, PreferredBrowser& browser);
    ~URLHandler() override;

public slots:
    void OpenURLWithPreferredBrowser(const QUrl& url);

private:
    PreferredBrowser& m_browser;
};

} // namespace Orvane::App
