#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndoBase.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::PhotoCore {

class IMultiUndoItem;

/// Joins the undo stacks of one image (its participants) into the one history
/// the user sees: each step names the participants that recorded a sub-step
/// in it. Undo and redo replay those participants; a transaction of
/// GetTransactionManager gathers every sub-step recorded while it is open into
/// one step. The drawer events of the history leave through the handlers
/// registered on the transaction manager, merged per transaction.
class GLIMMORAPHOTOCORE_EXPORT IUndoManager : public virtual IRefCountable,
                                              public virtual IPhotoCoreUndoBase,
                                              public virtual IToolsId,
                                              public virtual PhotoUtil::ISerializable
{
public:
    IUndoManager();
    IUndoManager(const IUndoManager& other);
    IUndoManager& operator=(const IUndoManager& other);

    /// Files the participant under its name, so that restored steps find it;
    /// the first participant of a name keeps it.
    virtual void RegisterItem(IMultiUndoItem* item) = 0;
    /// The participant has just recorded a sub-step.
    virtual void PushItem(IMultiUndoItem* item) = 0;
    /// Drops the redo history of every participant and the frames only it
    /// used. Called before a new sub-step is recorded.
    virtual void DiscardRedo() = 0;

protected:
    ~IUndoManager() override;
};

} // namespace Orvane::PhotoCore
