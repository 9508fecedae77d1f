#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <string>

namespace Orvane::PhotoCore {

/// A participant of the undo manager: an undo stack with sub-steps of its own
/// that the manager steps back and forth as part of the steps the user sees.
/// The manager holds participants by plain pointer, so a participant outlives
/// every step that names it. It is filed under its name, which therefore is
/// unique within one manager and the same after a session is restored:
/// @code
/// manager->RegisterItem(&shapeStack); // found by name when steps are restored
/// shapeStack.Push(info);
/// manager->PushItem(&shapeStack);     // the sub-step forms or joins a step
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT IMultiUndoItem
{
public:
    IMultiUndoItem() = default;
    IMultiUndoItem(const IMultiUndoItem&) = default;
    IMultiUndoItem& operator=(const IMultiUndoItem&) = default;

    /// One sub-step back, publishing the drawer events of the new state.
    virtual void Undo() = 0;
    /// One sub-step forward, with events.
    virtual void Redo() = 0;
    virtual const std::string& GetName() const = 0;
    /// Drops the sub-steps above the current one, also in nested stacks.
    virtual void DiscardRedo() = 0;
    /// The largest frame-storage index the kept sub-steps use; 0xFFFFFFFF for
    /// none.
    virtual uint32_t GetMaxFrameIndex() const = 0;

    virtual ~IMultiUndoItem();
};

} // namespace Orvane::PhotoCore
