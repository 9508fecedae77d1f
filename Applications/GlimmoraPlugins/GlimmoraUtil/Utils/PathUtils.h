#pragma once

#include "GlimmoraUtilExport.h"

#include "XylFilesystem/ioPath.h"

#include <QStandardPaths>
#include <QString>

#include <string>
#include <vector>

/// Path conversions and the removable-drive test shared by the editor and the
/// organiser. GUI thread.
namespace Orvane::Glimmora {

/// The path with native separators and exactly one trailing separator; the
/// separator alone for an empty path.
GLIMMORAUTIL_EXPORT QString AddLastSeparator(const QString& path);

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
