#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IMultiUndoItem.h"
#include "Applications/PhotoCore/Interfaces/ISavable.h"
#include "Applications/PhotoCore/Undo/TUndoImplTop.h"
#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// The history of one overlay shape: every step holds the whole shape and,
/// when the shape shows a picture, the index of its frame in the storage. A
/// shape is never taken away: deleting it records a step in which it is not
/// visible. The undo manager steps it together with the other stacks of the
/// image, and every move tells the handlers the shape's new value, that the
/// saved state may have changed, and the tool of the step involved.
/// @code
/// ShapeUndoItem item(&storage, arrow);   // "Item_00000003" for Index 3
/// manager->PushItem(&item);              // the shape's creation is a step
/// item.Undo();                           // the shape is gone again
/// @endcode
/// The stored steps come back through Deserialize; the name is stored beside
/// them by the shape collection. No lock of its own.
class GLIMMORAPHOTOCORE_EXPORT ShapeUndoItem : public TUndoImplTop<ShapeInfo, void*>,
                                               public virtual Core::EventHandlerList<IDrawerEventHandler>,
                                               public IMultiUndoItem,
                                               public ISavable
{
public:
    /// A new shape: a first step in which it does not exist yet (hidden, and
    /// saved, as a document saved before it was made), then the shape. Named
    /// after the shape's Index.
    ShapeUndoItem(FrameStorage* storage, const ShapeInfo& shape);
    /// An empty history to be read from a session.
    ShapeUndoItem(FrameStorage* storage, std::string name);
    ShapeUndoItem(const ShapeUndoItem&) = delete;
    ShapeUndoItem& operator=(const ShapeUndoItem&) = delete;
    ~ShapeUndoItem() override;

    /// Appends a step with a copy of the value. Deleting a shape that did not
    /// exist, or was hidden, when the document was last saved brings it back
    /// to its saved state, so that step is marked saved.
    bool Push(const ShapeInfo& value) override;

    /// One step back or forward with events; nothing at either end.
    void Undo() override;
    void Redo() override;
    const std::string& GetName() const override;
    void DiscardRedo() override;
    uint32_t GetMaxFrameIndex() const override;

    bool IsSaved() const override;
    /// Stores a copy of the current value with the flag; its frame stays.
    void SetSaved(bool saved) override;

    /// Clears the laid-out measurements of a text in every step, which the
    /// text tool then takes anew.
    void ResetTextOffsets();

private:
    void PublishShape(uint32_t changeKind, int line);
    void PublishTool(IToolsId::Value tool, int line);

    std::string m_name;
};

} // namespace Orvane::PhotoCore
