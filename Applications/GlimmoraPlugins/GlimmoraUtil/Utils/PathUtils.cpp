#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PathUtils.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Details/PathDetails.h"

#include "App/Application/Application.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "XylAppLocations/AppLocations.h"
#include "XylException/Exception.h"
#include "XylFilesystem/TemporaryFiles.h"
#include "ZQtUtil/DiskSpace.h"

#include <boost/throw_exception.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <map>
#include <utility>

namespace Orvane::Glimmora {

namespace {

struct Mount
{
    QString device;
    QString point;
};

/// /proc/self/mounts writes blanks, tabs, newlines and backslashes in names
/// as three-digit octal escapes.
QString Unescape(const QString& field)
{
    const QByteArray bytes = field.toUtf8();
    QByteArray out;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\' && i + 3 < bytes.size()) {
            bool ok = false;
            const int code = bytes.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(static_cast<char>(code));
                i += 3;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    return QString::fromUtf8(out);
}

std::vector<Mount> ReadMounts(const QString& mountsFile)
{
    std::vector<Mount> mounts;
    QFile file(mountsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return mounts;
    QTextStream in(&file);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            mounts.push_back({Unescape(fields[0]), Unescape(fields[1])});
    }
    return mounts;
}

/// The mount holding the absolute path: the longest mount point that is the
/// path or one of its folders; of equal ones the later, which hides the
/// earlier.
const Mount* FindMount(const std::vector<Mount>& mounts, const QString& path)
{
    const Mount* found = nullptr;
    for (const Mount& mount : mounts) {
        const QString& point = mount.point;
        const bool holds = point == QLatin1String("/") || path == point
                           || path.startsWith(point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/'));
        if (holds && (found == nullptr || point.size() >= found->point.size()))
            found = &mount;
    }
    return found;
}

QString ReadFlag(const QString& file)
{
    QFile flag(file);
    if (!flag.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(flag.readAll()).trimmed();
}

/// Whether the block device is a removable medium or sits on a USB bus. A
/// partition answers for its disk, the folder above it in the device tree.
bool IsRemovableDevice(const QString& device, const QString& sysfsRoot)
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // Device paths such as /dev/disk/by-uuid/... are links to the node.
    const QString node = QFileInfo(device).exists() ? QFileInfo(device).canonicalFilePath() : device;
    const QString name = QFileInfo(node).fileName();
    QString block = QFileInfo(sysfsRoot + QLatin1String("/class/block/") + name).canonicalFilePath();
    if (block.isEmpty())
        return false;
    if (QFileInfo::exists(block + QLatin1String("/partition")))
        block = QFileInfo(block).path();
    if (ReadFlag(block + QLatin1String("/removable")) == QLatin1String("1"))
        return true;
    return block.contains(QLatin1String("/usb"));
}

constexpr int64_t TEMP_FOLDER_FREE_SPACE_FLOOR = int64_t(1) << 30;

App::Application* GetApplication()
{
    return qobject_cast<App::Application*>(QCoreApplication::instance());
}

std::shared_ptr<App::ICustomizationManager> GetCustomization()
{
    App::Application* app = GetApplication();
    return app != nullptr ? app->GetCustomizationManager() : nullptr;
}

/// The default temporary folder with native separators and a trailing one.
QString DefaultTempDirPath()
{
    const std::shared_ptr<App::ICustomizationManager> customization = GetCustomization();
    const std::string productId = customization ? customization->GetProductId() : std::string();
    return AddLastSeparator(QString::fromStdString(Core::GetProductTemporaryFilesDir(productId).utf8string()));
}

std::string SubFolderName()
{
    const std::shared_ptr<App::ICustomizationManager> customization = GetCustomization();
    if (!customization)
        return std::string();
    return Details::ProductSubFolderName(customization->GetOrganizationName(), customization->GetProductId(),
                                         customization->GetProductVersion());
}

QString AddSuffix(const QString& folder, const QString& defaultFolder, const std::string& subFolder)
{
    if (AddLastSeparator(folder) == defaultFolder)
        return folder;
    return QDir::toNativeSeparators(AddLastSeparator(folder) + QString::fromStdString(subFolder) + QDir::separator());
}

} // namespace

bool IsDefaultTempDirPath(const std::string& folder)
{
    return AddLastSeparator(QString::fromStdString(folder)) == DefaultTempDirPath();
}

QString AddTempDirPathProductIdSuffix(const QString& folder)
{
    return AddSuffix(folder, DefaultTempDirPath(), SubFolderName());
}

std::string GetTempDirPath(bool create)
{
    const QString defaultFolder = DefaultTempDirPath();
    std::string stored = defaultFolder.toStdString();
    App::Application* app = GetApplication();
    if (app != nullptr) {
        if (std::shared_ptr<App::IApplicationSettingsManager> settings = app->GetSettingsManager())
            stored = settings->GetString(PhotoUtil::Settings::TEMP_DIR_PATH, stored);
    }
    return Details::ResolveTempDirPath(stored, defaultFolder, SubFolderName(), create);
}

void CheckTempDirPath()
{
    const std::string folder = GetTempDirPath(true);
    if (Util::GetAvailableDiskSpace(ioPath(folder)) > TEMP_FOLDER_FREE_SPACE_FLOOR)
        return;
    boost::throw_exception(PhotoCore::PhotoCoreException(PhotoCore::TEMP_STORAGE_ERROR) << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

QString GetDefaultSaveFolder(const QString& filePath)
{
    if (!ioPath(filePath.toStdString()).parent_path().empty())
        return QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    const std::shared_ptr<App::ICustomizationManager> customization = GetCustomization();
    const QString title = customization ? QString::fromStdString(customization->GetApplicationBaseTitle()) : QString();
    return QDir::toNativeSeparators(GetStandardWritablePath(QStandardPaths::PicturesLocation) + QDir::separator()
                                    + title);
}

ioPath GetBundleResourcePath(const QString& name)
{
    return Core::AppLocations::GetLocations().GetApplicationFolder() / ioPath(name.toStdString());
}

QString AddLastSeparator(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (!native.isEmpty() && native.endsWith(QDir::separator()))
        return native;
    return QDir::toNativeSeparators(native + QDir::separator());
}

ioPath FromNative(const ioPath& path)
{
    return FromNative(QString::fromStdString(path.utf8string()));
}

ioPath FromNative(const QString& path)
{
    return ioPath(QDir::fromNativeSeparators(path).toStdString());
}

std::string GetPlatformFileName(const std::string& name)
{
    return QDir::toNativeSeparators(QString::fromStdString(name)).toStdString();
}

QString GetStandardWritablePath(QStandardPaths::StandardLocation location)
{
    QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QFileInfo info(folder);
    if (info.isSymLink())
        folder = info.symLinkTarget();
    return QDir::toNativeSeparators(folder);
}

std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths)
{
    return Details::GetRemovable(paths, QStringLiteral("/proc/self/mounts"), QStringLiteral("/sys"));
}

bool IsRemovable(const QString& path)
{
    return !GetRemovable({ioPath(path.toStdString())}).empty();
}

namespace Details {

std::string ProductSubFolderName(const std::string& organization, const std::string& productId,
                                 const Core::Version& version)
{
    return organization + "_" + productId + "_" + std::to_string(version.Major());
}

std::string ResolveTempDirPath(const std::string& stored, const QString& defaultFolder, const std::string& subFolder,
                               bool create)
{
    if (stored == defaultFolder.toStdString() || !create)
        return stored;
    const QString folder = AddSuffix(QString::fromStdString(stored), defaultFolder, subFolder);
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder.toStdString();
}

std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths, const QString& mountsFile, const QString& sysfsRoot)
{
    const std::vector<Mount> mounts = ReadMounts(mountsFile);
    std::map<QString, std::pair<QString, std::vector<ioPath>>> groups;
    for (const ioPath& path : paths) {
        const QFileInfo info(QString::fromStdString(path.utf8string()));
        // A link may lead onto another drive than the folder it lies in.
        const QString absolute = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
        if (const Mount* mount = FindMount(mounts, absolute)) {
            auto& group = groups[mount->point];
            group.first = mount->device;
            group.second.push_back(path);
        }
    }
    std::vector<ioPath> removable;
    for (const auto& [point, group] : groups) {
        if (IsRemovableDevice(group.first, sysfsRoot))
            removable.insert(removable.end(), group.second.begin(), group.second.end());
    }
    return removable;
}

} // namespace Details

} // namespace Orvane::Glimmora
