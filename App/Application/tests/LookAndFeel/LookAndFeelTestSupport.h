#pragma once

#include "App/Application/LookAndFeel/ILookAndFeelObserver.h"
#include "TestSupport/Basics/LogCapture.h"

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace Orvane::Testing {

/// Records every notification as "locale:<code>" or "theme:<name>".
class RecordingObserver : public App::ILookAndFeelObserver
{
public:
    void OnLocaleChanged(const std::string& locale) override { events.push_back("locale:" + locale); }
    void OnThemeChanged(const std::string& theme) override { events.push_back("theme:" + theme); }

    std::vector<std::string> events;
};

/// A resources root in a temporary folder: <root>/resources/themes/... and
/// <root>/resources/locales/...
class ResourcesRoot
{
public:
    ResourcesRoot();

    QString Path() const;
    std::string Utf8Path() const;

    /// Creates resources/themes/<folder>; writes the title file ("ThemeName")
    /// when `titleJson` is not null.
    void AddTheme(const QString& folder, const char* titleJson);
    /// Copies the fixture resource file <fixture>.rcc into the theme as <module>.rcc.
    void AddThemeResource(const QString& theme, const QString& fixture, const QString& module);
    /// Creates resources/locales/<locale>.
    void AddLocale(const QString& locale);
    /// Copies the fixture translation <file> into the locale folder.
    void AddTranslation(const QString& locale, const QString& file);

private:
    QTemporaryDir m_dir;
};

/// A text file in a temporary folder that lives as long as the object.
class TemporaryFiles
{
public:
    /// Writes the bytes and returns the file's path.
    std::string Write(const QString& name, const QByteArray& bytes);

private:
    QTemporaryDir m_dir;
};

/// The path of a fixture built next to the tests.
QString FixturePath(const QString& name);

/// Qt's warnings (qWarning and friends) while it lives.
class QtMessageCapture
{
public:
    QtMessageCapture();
    ~QtMessageCapture();
    std::vector<std::string> Messages() const;
};

} // namespace Orvane::Testing
