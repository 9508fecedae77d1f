#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {
class IPhotoCoreUndo;
}

namespace Orvane::PhotoCore::Details {

/// The history a project archive keeps: not the user's whole undo history,
/// only what reopening the image needs.
class GLIMMORAPHOTOCORE_EXPORT ProjectHistory
{
public:
    /// The shape kind whose presence keeps the current step as a second step
    /// (a collage rebuilds from that step's state).
    static constexpr unsigned KEPT_STEP_SHAPE_KIND = 0x2000;
    /// The shape kinds a project carries.
    static constexpr unsigned PROJECT_SHAPE_KINDS = 0x7A7F;

    /// Fills a new, empty undo engine from the current one: a base step with
    /// the current pass-through settings and file name on the frame of the
    /// latest step at or before the current one without a custom frame,
    /// marked saved; when a shape of KEPT_STEP_SHAPE_KIND is visible, the
    /// current state and frame as a second step; then copies of the visible
    /// shapes of PROJECT_SHAPE_KINDS with their frames, numbered anew, lowest
    /// stacking order first; last, the current selection with its undo
    /// steps, when the two current images have one size. The current engine
    /// is only read.
    static void Compact(IPhotoCoreUndo& current, IPhotoCoreUndo& compacted);
};

} // namespace Orvane::PhotoCore::Details
