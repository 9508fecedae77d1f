#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

#include <QStandardPaths>
#include <QString>

#include <string>
#include <vector>

/// The editor's temporary folder, path conversions and the removable-drive
/// test shared by the editor and the organiser. GUI thread. The temporary
/// folder functions read the application's customisation and settings
/// managers; without them the product id is empty and nothing is stored.
namespace Orvane::Glimmora {

/// The path with native separators and exactly one trailing separator; the
/// separator alone for an empty path.
GLIMMORAUTIL_EXPORT QString AddLastSeparator(const QString& path);

/// Whether the folder is the product's default temporary folder, trailing
/// separator or not.
GLIMMORAUTIL_EXPORT bool IsDefaultTempDirPath(const std::string& folder);

/// The default temporary folder unchanged; any other folder with the product
/// sub-folder (organisation, product id and major version: "Org_P1_3") and a
/// separator appended, so that products sharing a chosen folder keep apart.
GLIMMORAUTIL_EXPORT QString AddTempDirPathProductIdSuffix(const QString& folder);

/// The temporary folder: the setting "TempDirPath", else the default one.
/// With `create` a chosen folder gets its product sub-folder, which is made
/// if missing; without it the stored choice comes back as stored (what a
/// settings dialog shows).
GLIMMORAUTIL_EXPORT std::string GetTempDirPath(bool create);

/// Throws PhotoCore::PhotoCoreException TEMP_STORAGE_ERROR unless more than
/// 1 GiB is free on the temporary folder's drive.
GLIMMORAUTIL_EXPORT void CheckTempDirPath();

/// The folder to offer for saving the file: its own folder when the path
/// names one, else the pictures folder's sub-folder named after the
/// application's title. Native separators.
GLIMMORAUTIL_EXPORT QString GetDefaultSaveFolder(const QString& filePath);

/// The program's own resource file of that name in the application folder.
GLIMMORAUTIL_EXPORT ioPath GetBundleResourcePath(const QString& name);

/// The path with portable separators ("/").
GLIMMORAUTIL_EXPORT ioPath FromNative(const ioPath& path);
GLIMMORAUTIL_EXPORT ioPath FromNative(const QString& path);

/// The form under which the file system tells file names apart, for
/// comparing and looking names up. Linux file names are case-sensitive, so
/// the name keeps its case (folding it would merge distinct files); only the
/// separators become native.
GLIMMORAUTIL_EXPORT std::string GetPlatformFileName(const std::string& name);

/// A writable folder of the kind: the kind's writable location, else the
/// documents folder, else the home folder; a symbolic link gives its target.
/// Native separators.
GLIMMORAUTIL_EXPORT QString GetStandardWritablePath(QStandardPaths::StandardLocation location);

/// The paths that lie on removable or hot-plug drives (a removable medium or
/// a disk on a USB bus), grouped by mount point in ascending order, input
/// order within a group. Paths on no known mount are dropped.
GLIMMORAUTIL_EXPORT std::vector<ioPath> GetRemovable(const std::vector<ioPath>& paths);

/// Whether the path lies on a removable or hot-plug drive.
GLIMMORAUTIL_EXPORT bool IsRemovable(const QString& path);

} // namespace Orvane::Glimmora
