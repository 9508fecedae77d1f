#include "App/Application/Links/PreferredBrowser.h"

#include "App/Application/Links/Details/URLHandler.h"
#include "App/Application/LookAndFeel/ILookAndFeelManager.h"
#include "CommonUtils/NotNull.h"
#include "PrefStoreManager/IInstallerSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>

namespace Orvane::App {

namespace {

// The program of a desktop entry's Exec line: its first word, quotes removed.
QString ExecProgram(const QString& exec)
{
    const QString line = exec.trimmed();
    if (line.startsWith(QLatin1Char('"'))) {
        const int close = line.indexOf(QLatin1Char('"'), 1);
        return close > 0 ? line.mid(1, close - 1) : line.mid(1);
    }
    const int space = line.indexOf(QLatin1Char(' '));
    return space < 0 ? line : line.left(space);
}

QString ResolveProgram(const QString& program)
{
    if (QFileInfo(program).isAbsolute())
        return QFile::exists(program) ? program : QString();
    return QStandardPaths::findExecutable(program);
}

QString FindInDesktopEntries(const QString& name)
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QStringList entries;
        QDirIterator files(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            entries << files.next();
        std::sort(entries.begin(), entries.end());
        for (const QString& entry : entries) {
            QFile file(entry);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&file);
            in.setCodec("UTF-8");
            bool mainGroup = false;
            while (!in.atEnd()) {
                const QString line = in.readLine().trimmed();
                if (line.startsWith(QLatin1Char('['))) {
                    mainGroup = line == QLatin1String("[Desktop Entry]");
                    continue;
                }
                if (!mainGroup || !line.startsWith(QLatin1String("Exec=")))
                    continue;
                const QString program = ExecProgram(line.mid(5));
                if (QFileInfo(program).fileName().toLower() != name)
                    break;
                const QString path = ResolveProgram(program);
                if (!path.isEmpty())
                    return path;
                break;
            }
        }
    }
    return QString();
}

} // namespace

std::map<QString, QString> GetCurrentProcessMap(const std::function<bool(const QString&)>& filter)
{
    std::map<QString, QString> processes;
    QDir proc(QStringLiteral("/proc"));
    QStringList ids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [](const QString& id) {
                                 bool number = false;
                                 id.toULongLong(&number);
                                 return !number;
                             }),
              ids.end());
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.toULongLong() < b.toULongLong(); });
    for (const QString& id : ids) {
        // Empty when the process is gone or belongs to another user.
        const QString path = QFileInfo(QStringLiteral("/proc/%1/exe").arg(id)).symLinkTarget();
        const QString name = QFileInfo(path).fileName().toLower();
        if (filter(name))
            processes[name] = path;
    }
    return processes;
}

PreferredBrowser::PreferredBrowser(const std::shared_ptr<ILookAndFeelManager>& lookAndFeel,
                                   const std::shared_ptr<IProductSettingsManager>& productSettings,
                                   const std::shared_ptr<IInstallerSettingsManager>& installerSettings)
    : AbstractPreferredBrowser(productSettings)
{
    NotNull<std::shared_ptr<ILookAndFeelManager>> lookAndFeelManager(lookAndFeel);
    NotNull<std::shared_ptr<IProductSettingsManager>> product(productSettings);
    NotNull<std::shared_ptr<IInstallerSettingsManager>> installer(installerSettings);
    m_urlHandler = new URLHandler(QCoreApplication::instance(), *this);
    SetContextCallback([lookAndFeelManager, product, installer]() {
        PreferredBrowserContext context;
        context.locale = QString::fromStdString(lookAndFeelManager->GetCurrentLocale());
        context.savedPath = QString::fromStdString(product->GetString("PreferredBrowser", ""));
        context.browserName = QString::fromStdString(installer->GetString("Browser", ""));
        return context;
    });
}

PreferredBrowser::PreferredBrowser(const std::shared_ptr<IProductSettingsManager>& productSettings)
    : AbstractPreferredBrowser(productSettings)
{
}

PreferredBrowser::~PreferredBrowser()
{
    delete m_urlHandler.data();
}

void PreferredBrowser::onStart()
{
}

QString PreferredBrowser::FindPath(const PreferredBrowserContext& context) const
{
    const std::map<QString, QString> processes =
        GetCurrentProcessMap([](const QString& name) { return !name.isEmpty(); });
    const QString& name = context.browserName;
    if (name.isEmpty())
        return QString();
    const auto running = processes.find(name);
    if (running != processes.end() && QFile::exists(running->second))
        return running->second;
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty() || QFileInfo(path).fileName().toLower() != name)
        path = FindInDesktopEntries(name);
    return QDir::toNativeSeparators(path);
}

} // namespace Orvane::App
