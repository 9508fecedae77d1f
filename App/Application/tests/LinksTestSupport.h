#pragma once

#include "App/Application/Extensions/EmailCollector/IRegisterEmailOnFirstStart.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "AppKernel/ICustomizationManager.h"
#include "AppKernel/ILinksManager.h"
#include "TestSupport/Basics/LogCapture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace Orvane::Testing {

/// This test program's path, for child processes.
QString TestProgram();

/// The one QApplication of a test, made with the given command line (after
/// the program name); destroyed at the end of the scope.
class ScopedQApplication
{
public:
    explicit ScopedQApplication(const QStringList& arguments = {});
    ~ScopedQApplication();

    QApplication& operator*() const { return *m_app; }

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};

/// Runs the event loop until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

/// A look-and-feel manager with a fixed list of locales that records every
/// locale switch.
class FakeLookAndFeel : public App::ILookAndFeelManager
{
public:
    explicit FakeLookAndFeel(std::list<std::string> locales = {}, std::string current = "en_US");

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
    void RegisterObserver(App::ILookAndFeelObserver* observer) override;
    void UnregisterObserver(App::ILookAndFeelObserver* observer) override;

    std::vector<std::string> switches;

private:
    std::list<std::string> m_locales;
    std::string m_current;
    std::list<std::string> m_themes;
    std::string m_theme;
};

/// A customisation manager of the module "glimmora" that records the locales
/// handed to it and may ask for the e-mail on the first start.
class FakeCustomization : public App::ICustomizationManager, public App::IRegisterEmailOnFirstStart
{
public:
    void SetCurrentLocale(const std::string& locale) override;
    std::string GetCurrentLocale() const override;
    std::string GetOrganizationName() const override;
    Core::Version GetProductVersion() const override;
    std::string GetProductId() const override;
    std::string GetProductName() const override;
    std::string GetModuleName() const override;
    Store GetStoreType() const override;
    bool RegisterEmailOnFirstStart() const override;

    bool registerEmail = true;
    std::vector<std::string> locales;
    std::string current = "en_US";
};

/// A links manager with a table per locale ("{locale}" in an address becomes
/// the customisation's current locale); OpenUrl either records or goes
/// through QDesktopServices.
class FakeLinks : public App::ILinksManager
{
public:
    explicit FakeLinks(std::shared_ptr<FakeCustomization> customization = nullptr);

    QString GetUrl(const QString& key) const override;
    QString GetUrl(URLKeys key) const override;
    QString GenerateUrl(const QString& url, const QMap<QString, QString>& parameters) const override;
    void OpenUrl(const QString& url) const override;
    void OpenUrl(URLKeys key) const override;

    std::map<URLKeys, QString> urls;
    bool openThroughDesktopServices = false;
    mutable std::vector<QString> opened;

private:
    std::shared_ptr<FakeCustomization> m_customization;
};

} // namespace Orvane::Testing
