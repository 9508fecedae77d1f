#include "App/Application/Links/AbstractPreferredBrowser.h"

#include "PrefStoreManager/IProductSettingsManager.h"

#include <QFile>
#include <QFileInfo>

namespace Orvane::App {

const std::map<QString, QString> AbstractPreferredBrowser::m_UserAgentMap = {
    {QStringLiteral("browser.exe"),
     QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                    "Chrome/30.0.1599.12785 YaBrowser/13.12.1599.12785 Safari/537.36")},
    {QStringLiteral("chrome.exe"),
     QStringLiteral("Mozilla/5.0 (Windows NT 6.1) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/41.0.2228.0 "
                    "Safari/537.36")},
    {QStringLiteral("firefox.exe"),
     QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:40.0) Gecko/20100101 Firefox/40.1")},
    {QStringLiteral("iexplore.exe"),
     QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; AS; rv:11.0) like Gecko")},
    {QStringLiteral("launcher.exe"), QStringLiteral("Opera/9.80 (Windows NT 6.0) Presto/2.12.388 Version/12.14")},
    {QStringLiteral("msedge.exe"),
     QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                    "Chrome/96.0.4664.55 Safari/537.36 Edg/96.0.1054.43")},
    {QStringLiteral("safari.exe"),
     QStringLiteral("Mozilla/5.0 (Windows; U; Windows NT 6.1; en-US) AppleWebKit/533.20.25 (KHTML, like Gecko) "
                    "Version/5.0.4 Safari/533.20.27")},
};

AbstractPreferredBrowser::AbstractPreferredBrowser(const std::shared_ptr<IProductSettingsManager>& productSettings)
    : m_productSettings(productSettings)
{
}

AbstractPreferredBrowser::AbstractPreferredBrowser(const AbstractPreferredBrowser& other) = default;
AbstractPreferredBrowser& AbstractPreferredBrowser::operator=(const AbstractPreferredBrowser& other) = default;
AbstractPreferredBrowser::~AbstractPreferredBrowser() = default;

void AbstractPreferredBrowser::SetContextCallback(const std::function<PreferredBrowserContext()>& callback)
{
    m_contextCallback = callback;
}

void AbstractPreferredBrowser::Init(const PreferredBrowserContext& context)
{
    const QString previous = m_path;
    // A browser named by the installer always means a new search; the saved
    // path is trusted only when the installer named none.
    if (context.browserName.isEmpty() && !context.savedPath.isEmpty() && QFile::exists(context.savedPath))
        m_path = context.savedPath;
    else
        m_path = FindPath(context);
    if ((m_path != previous || m_path.isEmpty()) && m_productSettings)
        m_productSettings->SetString("PreferredBrowser", m_path.toStdString());
}

QString AbstractPreferredBrowser::Path()
{
    if (!m_path.isEmpty() && QFile::exists(m_path))
        return m_path;
    if (m_contextCallback)
        Init(m_contextCallback());
    return m_path;
}

QString AbstractPreferredBrowser::Name() const
{
    return QFileInfo(m_path).fileName();
}

QString AbstractPreferredBrowser::UserAgent() const
{
    const auto row = m_UserAgentMap.find(QFileInfo(m_path).fileName());
    return row != m_UserAgentMap.end() ? row->second : m_UserAgentMap.begin()->second;
}

} // namespace Orvane::App
