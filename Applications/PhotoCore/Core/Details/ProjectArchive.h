#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <string>

namespace Orvane::PhotoCore::Details {

/// Opening a project archive: the zip archive of a session text (entry
/// "Session") and the frame files of its undo history, unpacked into the
/// session folder, where the ordinary session restore finds them.
///
/// The entry names come from the file, so only plain file names are taken:
/// an archive with any other name is refused before anything is written.
/// @code
/// ProjectArchive::Unpack(input, SessionFile::GetPath(folder, id), PhotoUtil::SaltPassword(productId));
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT ProjectArchive
{
public:
    /// "qzproject", the extension of project archives.
    static const std::string EXTENSION;

    /// Whether the file is a project archive by its extension, in any case.
    /// Every other extension, known to the format table or not, is not one.
    static bool IsProject(const ioPath& file);
    /// Whether an entry name is a plain file name: not empty, not "." or
    /// "..", without separators ('/', '\\'), drive colon or NUL.
    static bool IsPlainEntryName(const std::string& name);
    /// When the input is an existing project archive: creates the session
    /// file's folder when missing (one level), writes the "Session" entry as
    /// the session file and every other entry under its own name into that
    /// folder, replacing files of the same names. Does nothing for any other
    /// input. Throws IOExceptionGlimmora "Cannot create temp folder" (code
    /// TEMP_STORAGE_ERROR), PhotoCoreException "Project entry is not a plain
    /// file name" with nothing written, and the zip reader's and the file
    /// output's failures.
    static void Unpack(const ioPath& input, const ioPath& sessionFile, const std::string& password);
};

} // namespace Orvane::PhotoCore::Details
