#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

class IPhotoCoreUndo;

namespace Details {

/// The statistics parameters that the core's tracker builds from the history
/// of its image.
class GLIMMORAPHOTOCORE_EXPORT CoreTracker
{
public:
    using Parameters = std::map<std::string, std::string>;

    /// The core's part of the "FILE_SAVED" event: "YES" or "NO" for each kind
    /// of shape the image shows, for changes, and for a crop or a paste among
    /// the steps up to the current one (a step undone and kept for redo does
    /// not count). Added to `out` where it has no entry yet: the caller's own
    /// values win. Failures of the history pass out.
    static void AddSaveParameters(const IPhotoCoreUndo& undo, Parameters& out);

    /// The context of a failure: the image file and the current step's size.
    /// Never throws: a failure while collecting is logged and reported under
    /// "ERROR", after what was collected before it. `undo` may be null (no
    /// image is open yet).
    static Parameters MakeErrorParameters(const IPhotoCoreUndo* undo, const std::string& fileName);
};

} // namespace Details
} // namespace Orvane::PhotoCore
