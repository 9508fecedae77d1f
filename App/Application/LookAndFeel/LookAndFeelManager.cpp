#include "App/Application/LookAndFeel/LookAndFeelManager.h"

#include "App/Application/LookAndFeel/Details/ChooseLocale.h"
#include "Utils/QssExpander/IQssExpander.h"
#include "XylIO/DataInputString.h"
#include "XylProperty/PropertySerializer.h"
#include "ZQtUtil/FontDatabase.h"
#include "ZQtUtil/StringConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QPixmapCache>
#include <QResource>
#include <QTextCodec>
#include <QTextStream>
#include <QTranslator>
#include <QVariantMap>

#include <glog/logging.h>

#include <exception>
#include <utility>

namespace Orvane::App {

namespace {

// The platform name of the theme resources: it forms the names of the fonts
// sheets and is the platform key of "fonts.json". Themes are written for the
// Windows product, so it stays "win" on every platform.
const char* const kThemePlatform = "win";

const char* const kResourcesFolder = "resources";
const char* const kThemesFolder = "themes";
const char* const kLocalesFolder = "locales";
const char* const kDefaultLocale = "unknown";

QString ToQString(const ioPath& path)
{
    return Util::Utf8ToQString(path.utf8string());
}

// Subfolders as the file system lists them, known by their base names.
QList<QFileInfo> ListFolders(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// The files of the listed modules (module + `moduleSuffix`, in list order,
// those that exist), or without modules every file that matches `pattern`.
QList<QFileInfo> ListModuleFiles(const QString& folder, const std::list<std::string>& modules,
                                 const QString& moduleSuffix, const QString& pattern)
{
    QList<QFileInfo> files;
    if (!modules.empty()) {
        const QDir dir(folder);
        for (const std::string& module : modules) {
            const QFileInfo file(dir, Util::Utf8ToQString(module) + moduleSuffix);
            if (file.exists())
                files.append(file);
        }
        return files;
    }
    return QDir(folder).entryInfoList(QStringList{pattern}, QDir::Files, QDir::Unsorted);
}

// "fonts.json" as UTF-8 bytes, whatever the locale's encoding: a byte-order
// mark still selects UTF-16 or UTF-32.
QByteArray ReadJsonBytes(QFile& file)
{
    const QByteArray bytes = file.readAll();
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForName("UTF-8"));
    if (codec == nullptr || codec->mibEnum() == 106) // UTF-8
        return bytes;
    return codec->toUnicode(bytes).toUtf8();
}

void ReadFontVariables(const QString& path, const std::string& locale, QMap<QString, QString>& variables)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QByteArray bytes = ReadJsonBytes(file);
    file.close();

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QVariantMap root = document.isObject() ? document.object().toVariantMap() : QVariantMap();

    const QString platform = QString::fromLatin1(kThemePlatform);
    const QString language = Util::Utf8ToQString(locale);
    const QString allPlatforms = QStringLiteral("all_platforms");
    const QString allLanguages = QStringLiteral("all_languages");
    const std::pair<QString, QString> order[] = {
        {allPlatforms, allLanguages},
        {allPlatforms, language},
        {platform, allLanguages},
        {platform, language},
    };
    for (const auto& [platformKey, languageKey] : order) {
        const auto platformEntry = root.constFind(platformKey);
        if (platformEntry == root.constEnd())
            continue;
        const QVariantMap languages = platformEntry.value().toMap();
        const auto languageEntry = languages.constFind(languageKey);
        if (languageEntry == languages.constEnd())
            continue;
        const QVariantMap values = languageEntry.value().toMap();
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            variables[QLatin1Char('@') + it.key()] = it.value().toString();
    }
}

void RegisterManifestFonts(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        QString word;
        stream >> word;
        // White space at the end of the file reads as one last, empty word.
        if (!word.isEmpty())
            Util::FontDatabase::addApplicationFont(word);
    }
    file.close();
}

QString ReadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

LookAndFeelManager::LookAndFeelManager(const ioPath& root, const std::string& titleFileName,
                                       const std::list<std::string>& modules,
                                       const std::list<std::string>& /*unusedNames*/)
    : root(root), modules(modules)
{
    const QString resources = ToQString(root / ioPath(kResourcesFolder));
    const QString titleFile = Util::Utf8ToQString(titleFileName);

    for (const QFileInfo& folder : ListFolders(resources)) {
        const QString kind = folder.baseName();
        if (kind == QLatin1String(kLocalesFolder)) {
            for (const QFileInfo& locale : ListFolders(folder.absoluteFilePath()))
                locales.push_back(Util::QStringToUtf8(locale.baseName()));
        } else if (kind == QLatin1String(kThemesFolder)) {
            // A folder is known by its base name ("Dark.old" as "Dark"), and its
            // files are looked for in the folder of that name.
            const QDir themesDir(resources + QLatin1Char('/') + QLatin1String(kThemesFolder));
            for (const QFileInfo& theme : ListFolders(folder.absoluteFilePath())) {
                QFile title(themesDir.filePath(theme.baseName() + QLatin1Char('/') + titleFile));
                if (title.open(QIODevice::ReadOnly | QIODevice::Text))
                    themes.push_back(Util::QStringToUtf8(theme.baseName()));
            }
        }
    }

    const QDir themesDir(resources + QLatin1Char('/') + QLatin1String(kThemesFolder));
    for (const std::string& theme : themes) {
        QFile file(themesDir.filePath(Util::Utf8ToQString(theme) + QLatin1Char('/') + titleFile));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const std::string bytes = file.readAll().toStdString();
        Core::Property title("");
        try {
            Core::PropertySerializer::Deserialize(title, Core::DataInputString::Create(&bytes), true);
        } catch (const std::exception& e) {
            // A damaged title file costs the theme its titles, not the start.
            LOG(ERROR) << "Cannot read the title file of theme [" << theme << "]: " << e.what();
            continue;
        }
        themeTitles[theme] = std::move(title);
    }
}

LookAndFeelManager::~LookAndFeelManager() = default;

void LookAndFeelManager::Initialize(const std::string& locale, const std::string& theme)
{
    SetLocale(locale);
    SetTheme(theme);
}

const std::string& LookAndFeelManager::GetCurrentLocale() const
{
    return currentLocale;
}

const std::list<std::string>& LookAndFeelManager::GetLocales() const
{
    return locales;
}

const std::list<std::string>& LookAndFeelManager::GetThemes() const
{
    return themes;
}

const std::string& LookAndFeelManager::GetCurrentTheme() const
{
    return currentTheme;
}

std::string LookAndFeelManager::GetDefaultLocale() const
{
    return kDefaultLocale;
}

void LookAndFeelManager::SetQssExpander(const std::shared_ptr<IQssExpander>& newExpander)
{
    expander = newExpander;
}

void LookAndFeelManager::RegisterObserver(ILookAndFeelObserver* observer)
{
    observers.RegisterEventHandler(observer);
}

void LookAndFeelManager::UnregisterObserver(ILookAndFeelObserver* observer)
{
    observers.UnregisterEventHandler(observer);
}

QList<QFileInfo> LookAndFeelManager::GetFilteredResourceList() const
{
    const ioPath folder = root / ioPath(kResourcesFolder) / ioPath(kThemesFolder) / ioPath(currentTheme);
    const QString path = ToQString(folder);
    if (!QDir(path).exists()) {
        LOG(ERROR) << "The directory [" << folder.utf8string() << "] doesn't exist!";
        return QList<QFileInfo>();
    }
    return ListModuleFiles(path, modules, QStringLiteral(".rcc"), QStringLiteral("*.rcc"));
}

void LookAndFeelManager::ClearCurrentTheme()
{
    if (!currentTheme.empty()) {
        for (const QFileInfo& file : GetFilteredResourceList()) {
            if (file.isFile())
                QResource::unregisterResource(file.absoluteFilePath(), QString());
        }
        currentTheme.clear();
    }
    QPixmapCache::clear();
}

void LookAndFeelManager::SetTheme(const std::string& theme)
{
    const bool reapply = !theme.empty() && theme == currentTheme;
    if (theme != currentTheme)
        ClearCurrentTheme();
    if (theme.empty())
        return;
    currentTheme = theme;

    const std::string platform = kThemePlatform;
    ThemeDescription description;
    for (const QFileInfo& file : GetFilteredResourceList()) {
        if (!file.isFile())
            continue;
        const QString path = file.absoluteFilePath();
        // Qt serves a resource path from the first registration of it; a
        // second registration of the same file would outlive the theme and
        // shadow the next theme's files.
        if (reapply)
            QResource::unregisterResource(path, QString());
        QResource::registerResource(path, QString());

        const std::string module = Util::QStringToUtf8(file.baseName());
        description.styleSheets.push_back(":/" + module + "/style.qss");
        description.styleSheets.push_back(":/" + module + "/fonts_" + platform + ".qss");
        description.fontVariableFiles.push_back(":/" + module + "/fonts.json");
        description.fontManifests.push_back(":/" + module + "/fonts.manifest");
    }
    description.styleSheets.push_back(":/productStyle.qss");
    description.styleSheets.push_back(":/productStyle_" + platform + ".qss");

    ApplyTheme(description);

    const std::string current = currentTheme;
    observers.NotifyAll([&current](ILookAndFeelObserver* observer) { observer->OnThemeChanged(current); });
}

std::string LookAndFeelManager::GetLocalizedThemeName(const std::string& theme) const
{
    const auto found = themeTitles.find(theme);
    if (found != themeTitles.end() && found->second.ChildExists(currentLocale)) {
        const Core::Property& title = found->second[currentLocale];
        if (title.Type() == Core::PT_STRING)
            return title.GetString();
    }
    LOG(WARNING) << "No title found for theme [" << theme << "] on language [" << currentLocale << "]!";
    return theme;
}

void LookAndFeelManager::ApplyTheme(const ThemeDescription& description)
{
    unitedStylesheet.clear();

    QMap<QString, QString> variables;
    for (const std::string& path : description.fontVariableFiles)
        ReadFontVariables(Util::Utf8ToQString(path), currentLocale, variables);

    for (const std::string& path : description.fontManifests)
        RegisterManifestFonts(Util::Utf8ToQString(path));

    for (const std::string& path : description.styleSheets) {
        unitedStylesheet += ReadStyleSheet(Util::Utf8ToQString(path));
        unitedStylesheet += QLatin1Char('\n');
    }

    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
        unitedStylesheet.replace(it.key(), it.value(), Qt::CaseSensitive);

    if (expander)
        expander->Process(unitedStylesheet);
}

std::string LookAndFeelManager::GetUnitedStylesheet()
{
    return Util::QStringToUtf8(unitedStylesheet);
}

std::string LookAndFeelManager::ValidateLocale(const std::string& locale) const
{
    return ChooseLocale(locale, locales, QLocale().uiLanguages(), GetDefaultLocale());
}

void LookAndFeelManager::SetLocale(const std::string& locale)
{
    const std::string chosen = ValidateLocale(locale);
    if (chosen == currentLocale)
        return;
    currentLocale = chosen;

    for (const std::shared_ptr<QTranslator>& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();

    const QString folder = ToQString(root / ioPath(kResourcesFolder) / ioPath(kLocalesFolder) / ioPath(currentLocale));
    QList<QFileInfo> files;
    if (QDir(folder).exists())
        files = ListModuleFiles(folder, modules,
                                QLatin1Char('_') + Util::Utf8ToQString(currentLocale) + QLatin1String(".qm"),
                                QStringLiteral("*.qm"));
    for (const QFileInfo& file : files) {
        if (!file.isFile())
            continue;
        auto translator = std::make_shared<QTranslator>();
        if (translator->load(file.absoluteFilePath(), QString(), QString(), QString())) {
            QCoreApplication::installTranslator(translator.get());
            translators.push_back(std::move(translator));
        }
    }

    const std::string current = currentLocale;
    observers.NotifyAll([&current](ILookAndFeelObserver* observer) { observer->OnLocaleChanged(current); });
}

} // namespace Orvane::App
