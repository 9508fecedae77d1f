#include "App/Application/tests/LinksTestSupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QThread>
#include <QUrl>

namespace Orvane::Testing {

QString TestProgram()
{
    return QString::fromLocal8Bit(qgetenv("ORVANE_TEST_PROGRAM"));
}

ScopedQApplication::ScopedQApplication(const QStringList& arguments)
{
    m_storage.push_back("ApplicationLinksTests");
    for (const QString& argument : arguments)
        m_storage.push_back(argument.toStdString());
    for (std::string& argument : m_storage)
        m_argv.push_back(argument.data());
    m_argv.push_back(nullptr);
    m_argc = static_cast<int>(m_storage.size());
    m_app = std::make_unique<QApplication>(m_argc, m_argv.data());
}

ScopedQApplication::~ScopedQApplication()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

FakeLookAndFeel::FakeLookAndFeel(std::list<std::string> locales, std::string current)
    : m_locales(std::move(locales)), m_current(std::move(current))
{
}

void FakeLookAndFeel::Initialize(const std::string& locale, const std::string& theme)
{
    SetLocale(locale);
    SetTheme(theme);
}

const std::string& FakeLookAndFeel::GetCurrentLocale() const
{
    return m_current;
}

const std::list<std::string>& FakeLookAndFeel::GetLocales() const
{
    return m_locales;
}

const std::list<std::string>& FakeLookAndFeel::GetThemes() const
{
    return m_themes;
}

void FakeLookAndFeel::SetLocale(const std::string& locale)
{
    switches.push_back(locale);
    m_current = locale;
}

void FakeLookAndFeel::SetTheme(const std::string& theme)
{
    m_theme = theme;
}

const std::string& FakeLookAndFeel::GetCurrentTheme() const
{
    return m_theme;
}

std::string FakeLookAndFeel::GetLocalizedThemeName(const std::string& theme) const
{
    return theme;
}

void FakeLookAndFeel::ApplyTheme(const ThemeDescription&)
{
}

std::string FakeLookAndFeel::GetUnitedStylesheet()
{
    return {};
}

std::string FakeLookAndFeel::GetDefaultLocale() const
{
    return "unknown";
}

void FakeLookAndFeel::RegisterObserver(App::ILookAndFeelObserver*)
{
}

void FakeLookAndFeel::UnregisterObserver(App::ILookAndFeelObserver*)
{
}

void FakeCustomization::SetCurrentLocale(const std::string& locale)
{
    locales.push_back(locale);
    current = locale;
}

std::string FakeCustomization::GetCurrentLocale() const
{
    return current;
}

std::string FakeCustomization::GetOrganizationName() const
{
    return "Orvane";
}

Core::Version FakeCustomization::GetProductVersion() const
{
    return Core::Version(3, 2);
}

std::string FakeCustomization::GetProductId() const
{
    return "glimmora";
}

std::string FakeCustomization::GetProductName() const
{
    return "Glimmora";
}

std::string FakeCustomization::GetModuleName() const
{
    return "glimmora";
}

App::ICustomizationManager::Store FakeCustomization::GetStoreType() const
{
    return StoreNone;
}

bool FakeCustomization::RegisterEmailOnFirstStart() const
{
    return registerEmail;
}

FakeLinks::FakeLinks(std::shared_ptr<FakeCustomization> customization) : m_customization(std::move(customization))
{
}

QString FakeLinks::GetUrl(const QString&) const
{
    return {};
}

QString FakeLinks::GetUrl(URLKeys key) const
{
    const auto row = urls.find(key);
    if (row == urls.end())
        return {};
    QString url = row->second;
    if (m_customization)
        url.replace(QStringLiteral("{locale}"), QString::fromStdString(m_customization->current));
    return url;
}

QString FakeLinks::GenerateUrl(const QString& url, const QMap<QString, QString>&) const
{
    return url;
}

void FakeLinks::OpenUrl(const QString& url) const
{
    opened.push_back(url);
    if (openThroughDesktopServices)
        QDesktopServices::openUrl(QUrl(url));
}

void FakeLinks::OpenUrl(URLKeys key) const
{
    OpenUrl(GetUrl(key));
}

} // namespace Orvane::Testing
