#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IUndoManager.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

class FrameStorage;
class IMultiUndoItem;

/// The one history of an image's undo stacks. A step lists the participants
/// that recorded a sub-step in it, in recording order; undo replays them
/// newest first, redo oldest first. While a transaction is open, and while an
/// undo or redo runs, the drawer events it receives are held and merged (the
/// last undo and change-to-save event, the first frame event of each status,
/// the first tool change that names a tool, every shape event) and published
/// once at the end, so the view redraws once per user step:
/// @code
/// const boost::intrusive_ptr<IUndoManager> manager = UndoManager::Create(&storage);
/// manager->RegisterItem(&settingsStack);
/// {
///     RAII::UndoTransactionGuard guard(*manager->GetTransactionManager(), true);
///     manager->PushItem(&settingsStack);
///     manager->PushItem(&shapeStack);      // one step with both
/// }
/// @endcode
/// Transactions nest: a transaction begun inside an open one joins it, and
/// only the outermost commit or rollback ends it. The manager takes no lock;
/// its callers keep to one thread at a time.
class GLIMMORAPHOTOCORE_EXPORT UndoManager : private ToolsId,
                                             public virtual IUndoManager,
                                             private virtual IUndoTransactionManager,
                                             public virtual Core::EventHandlerList<IDrawerEventHandler>,
                                             public virtual IDrawerEventHandler
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// The storage is the engine's; the manager truncates it when redo steps
    /// go and never owns it.
    static boost::intrusive_ptr<IUndoManager> Create(FrameStorage* storage);

    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    // IUndoManager
    void RegisterItem(IMultiUndoItem* item) override;
    void PushItem(IMultiUndoItem* item) override;
    /// Every participant drops its redo sub-steps, the storage keeps only the
    /// frames up to the largest one the kept steps (and an open transaction)
    /// use, and the steps above the current one go.
    void DiscardRedo() override;

    // IPhotoCoreUndoBase
    bool CanUndo() const override;
    bool CanRedo() const override;
    /// Participants undo newest first; the events they raise are published
    /// once, when all are done, also when one of them throws.
    void Undo() override;
    void Redo() override;
    void Reset(const ResetSettings& settings) override;
    IUndoTransactionManager* GetTransactionManager() override;
    uint64_t GetMemoryUsage() const override;
    void AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;
    void AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;

    // IToolsId, kept with the session only
    using ToolsId::GetCurrentToolID;
    using ToolsId::GetPreserveToolIdOnUndo;
    using ToolsId::SetCurrentTool;
    using ToolsId::SetPreserveToolIdOnUndo;

    // ISerializable
    /// The tool, "Index" and under "Storage" one "ItemList" of participant
    /// names per step.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Each stored step is rebuilt from the registered participants of its
    /// names; a name without one is skipped and a step left empty dropped.
    /// An "Index" that names no stored step throws PhotoCoreException
    /// TEMP_STORAGE_ERROR.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    // IDrawerEventHandler: what the engine publishes reaches the manager here.
    void HandleUndo(const DrawerEventUndo& event) override;
    void HandleFrame(const DrawerEventFrame& event) override;
    void HandleChangeToSave(const DrawerEventChangeToSave& event) override;
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override;
    void HandleForeground(const DrawerEventForeground& event) override;
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override;
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override;

protected:
    ~UndoManager() override;

private:
    explicit UndoManager(FrameStorage* storage);

    // IUndoTransactionManager
    void StartTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() override;
    void RegisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    bool IsTransactionStarted() const override;

    class Replay;
    using Step = std::vector<IMultiUndoItem*>;

    /// Leaves one level of transaction; true, with the gathered sub-steps
    /// taken, when it was the outermost.
    bool EndTransaction(Step& pending);
    void CutAfterPosition();
    void AppendStep(Step step);
    void RaiseUndoEvent(int line);
    void PublishHeld();
    void DiscardHeld();

    RefCountImpl m_refCount;
    FrameStorage* m_frameStorage;
    int m_position = -1;
    std::vector<Step> m_steps;
    std::map<std::string, IMultiUndoItem*> m_participants;
    bool m_transactionStarted = false;
    /// Open transactions; inner ones join the outermost.
    int m_transactionDepth = 0;
    Step m_pendingStep;

    bool m_heldUndo = false;
    bool m_heldFrames = false;
    bool m_heldChangeToSave = false;
    bool m_heldToolChange = false;
    bool m_heldShapes = false;
    DrawerEventUndo m_undoEvent;
    DrawerEventChangeToSave m_changeToSaveEvent;
    DrawerEventToolIdChange m_toolChangeEvent;
    std::vector<DrawerEventFrame> m_frameEvents;
    std::vector<DrawerEventShapeItem> m_shapeEvents;
};

} // namespace Orvane::PhotoCore
