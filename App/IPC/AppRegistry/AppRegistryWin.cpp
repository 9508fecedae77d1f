#include "App/IPC/AppRegistry/Details/AppRegistryWin.h"

#include "AppToolkit/ProductAppID.h"
#include "AppToolkit/QSettingsGroupGuard.h"
#include "WinRegistry/RegistrySettingsFactory.h"
#include "XylTime/SystemClock.h"
#include "ZQtUtil/ShrinkVersionFromString.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <optional>

namespace Orvane::App {

namespace {

const QString kMakerName = QStringLiteral("Orvane");
const std::string kMakerId = "orvane";
const QString kUninstallKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");

struct Root
{
    const char* keyTemplate;
    RegistrySettingsFactory::View view;
};

constexpr Root kRoots[] = {
    {"HKEY_CURRENT_USER\\SOFTWARE\\%1\\", RegistrySettingsFactory::Native},
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\%1\\", RegistrySettingsFactory::Native},
    {"HKEY_LOCAL_MACHINE\\SOFTWARE\\%1\\", RegistrySettingsFactory::Registry32},
};

QString Read(const QSettings& settings, const char* name)
{
    return settings.value(QLatin1String(name)).toString();
}

/// A record without its install time, and the date text that gives it.
struct Found
{
    InstalledApplication record;
    QString dateText;
};

// VersionByInstaller separates its components by dots or dashes ("3.2.1-118").
Core::Version VersionByInstaller(const QString& text)
{
    QString dotted = text;
    dotted.replace(QLatin1Char('-'), QLatin1Char('.'));
    Core::Version version;
    Core::Util::TryVersionFromString(dotted.toStdString(), version);
    return version;
}

std::optional<Found> ReadCurrentLayout(const QSettings& product)
{
    const QString productId = Read(product, "ProductId");
    if (productId.isEmpty())
        return std::nullopt;
    const QString path = Read(product, "Path");
    if (path.isEmpty())
        return std::nullopt;
    const QString versionText = Read(product, "VersionByInstaller");
    if (versionText.isEmpty())
        return std::nullopt;
    const QString exePath = Read(product, "ExePath");
    if (exePath.isEmpty())
        return std::nullopt;
    const QString dateTime = Read(product, "DateTime");
    if (dateTime.isEmpty())
        return std::nullopt;
    const QString ipcId = Read(product, "MainAppIpcId");
    if (ipcId.isEmpty())
        return std::nullopt;

    Found found;
    found.record.version = VersionByInstaller(versionText);
    found.record.productAppId =
        ProductAppID(kMakerId, productId.toStdString(), found.record.version, ipcId.toStdString())
            .GetProductAppID()
            .toStdString();
    found.record.exeName = QFileInfo(exePath).fileName().toStdString();
    found.record.mainAppIpcId = ipcId.toStdString();
    found.record.path = ioPath(path.toStdString());
    found.dateText = dateTime;
    return found;
}

// The executable of a legacy product: the first uninstall entry of the maker
// whose icon lies in the install folder names it.
QString FindExecutable(const QString& installFolder)
{
    const std::shared_ptr<QSettings> uninstall =
        RegistrySettingsFactory::Open(kUninstallKey, RegistrySettingsFactory::Native);
    static const QRegularExpression quotedPath(QStringLiteral("^.*\"(.+)\"+.*$"));
    for (const QString& entry : uninstall->childGroups()) {
        QSettingsGroupGuard guard(*uninstall, entry);
        const QVariant publisher = uninstall->value(QStringLiteral("Publisher"));
        if (!publisher.isValid() || !publisher.toString().contains(kMakerName))
            continue;
        QString icon = uninstall->value(QStringLiteral("DisplayIcon")).toString();
        if (!icon.contains(installFolder))
            continue;
        const QRegularExpressionMatch match = quotedPath.match(icon);
        if (match.hasMatch())
            icon = match.captured(1);
        return QFile::exists(icon) ? icon : QString();
    }
    return QString();
}

QString FindIpcId(const QString& productKey, const QString& dateOfFirstStart)
{
    for (const Root& root : kRoots) {
        const QString key = QString::fromLatin1(root.keyTemplate).arg(kMakerName + QLatin1Char('\\') + productKey);
        const std::shared_ptr<QSettings> settings = RegistrySettingsFactory::Open(key, root.view);
        const QStringList subkeys = settings->childGroups();
        for (const QString& subkey : subkeys) {
            if (subkeys.size() == 1 || productKey.contains(subkey))
                return subkey;
            QSettingsGroupGuard guard(*settings, subkey);
            const QString date = Read(*settings, "DateOfFirstStart");
            if (!date.isEmpty() && date == dateOfFirstStart)
                return subkey;
        }
    }
    return QString();
}

std::optional<Found> ReadLegacyLayout(const QSettings& product, const QString& productKey)
{
    const QString path = Read(product, "Path");
    if (path.isEmpty())
        return std::nullopt;
    const QString versionText = Read(product, "Version");
    if (versionText.isEmpty())
        return std::nullopt;
    const QString executable = FindExecutable(path);
    if (executable.isEmpty())
        return std::nullopt;
    const QString dateTime = Read(product, "DateTime");
    if (dateTime.isEmpty())
        return std::nullopt;

    QString productName = productKey.toLower();
    while (!productName.isEmpty() && productName.back().isDigit())
        productName.chop(1);
    const QString ipcId = FindIpcId(productKey, Read(product, "DateOfFirstStart")).toLower();
    if (ipcId.isEmpty())
        return std::nullopt;

    Found found;
    found.record.version = Util::ShrinkVersionFromString(versionText, 3, QStringLiteral("-."));
    found.record.productAppId =
        ProductAppID(kMakerId, productName.toStdString(), found.record.version, ipcId.toStdString())
            .GetProductAppID()
            .toStdString();
    found.record.exeName = QFileInfo(executable).fileName().toStdString();
    found.record.mainAppIpcId = ipcId.toStdString();
    found.record.path = ioPath(path.toStdString());
    found.dateText = dateTime;
    return found;
}

std::optional<Time::IClock::time_point> InstallTime(const QString& dateText)
{
    const QDateTime moment = QDateTime::fromString(dateText, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!moment.isValid())
        return std::nullopt;
    return Time::SystemClock::FromTimeT(moment.toSecsSinceEpoch());
}

} // namespace

AppRegistryWin::AppRegistryWin()
{
    Refresh();
}

AppRegistryWin::~AppRegistryWin() = default;

void AppRegistryWin::Refresh()
{
    m_applications.clear();
    for (const Root& root : kRoots) {
        const std::shared_ptr<QSettings> settings =
            RegistrySettingsFactory::Open(QString::fromLatin1(root.keyTemplate).arg(kMakerName), root.view);
        for (const QString& productKey : settings->childGroups()) {
            QSettingsGroupGuard guard(*settings, productKey);
            std::optional<Found> found;
            if (!Read(*settings, "MainAppIpcId").isEmpty())
                found = ReadCurrentLayout(*settings);
            if (!found)
                found = ReadLegacyLayout(*settings, productKey);
            if (!found)
                continue;
            found->record.installTime = InstallTime(found->dateText);
            m_applications.push_back(std::move(found->record));
        }
    }
}

std::list<InstalledApplication> AppRegistryWin::GetApplications() const
{
    return m_applications;
}

std::list<InstalledApplication> AppRegistryWin::FindApplications(const std::string& ipcId) const
{
    std::list<InstalledApplication> found;
    for (const InstalledApplication& application : m_applications)
        if (application.mainAppIpcId == ipcId)
            found.push_back(application);
    return found;
}

} // namespace Orvane::App
