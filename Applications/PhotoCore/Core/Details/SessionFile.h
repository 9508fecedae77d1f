#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <string>

namespace Orvane::PhotoCore::Details {

/// The file that keeps an editor session between two runs: one property tree
/// named ROOT_NAME, as JSON text. A project archive's "Session" entry is the
/// same text.
/// @code
/// const ioPath path = SessionFile::GetPath(folder, sessionId);
/// if (!path.empty())
///     SessionFile::Write(path, text);
/// Core::Property root = SessionFile::Read(path);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SessionFile
{
public:
    /// "PhotoCoreDump"
    static const std::string ROOT_NAME;

    /// The folder, the id and ".json" joined as text, so the folder carries
    /// its own trailing separator; empty when the folder or the id is empty,
    /// which means that the core keeps no session.
    static ioPath GetPath(const ioPath& folder, const std::string& id);
    /// The session tree of the file, named ROOT_NAME. A text that is not one
    /// member named ROOT_NAME throws PhotoCoreException "Cannot load last
    /// session info"; an unreadable file or malformed JSON throws the
    /// foundation's exceptions.
    static Core::Property Read(const ioPath& path);
    /// Replaces the file with the text through a temporary file beside it, so
    /// that a failed write keeps the previous session whole; throws
    /// Core::CoreException when the text cannot be stored.
    static void Write(const ioPath& path, const std::string& text);
};

} // namespace Orvane::PhotoCore::Details
