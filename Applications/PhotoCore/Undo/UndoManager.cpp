#include "Applications/PhotoCore/Undo/UndoManager.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/MaxFrameNumber.h"
#include "Applications/PhotoCore/Interfaces/IMultiUndoItem.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/throw_exception.hpp>

#include <exception>
#include <utility>

namespace Orvane::PhotoCore {

namespace {

const char* const UNDO_MANAGER_SOURCE = "Applications/PhotoCore/Undo/UndoManager";
constexpr uint32_t NO_FRAME = 0xFFFFFFFFu;

} // namespace

/// Holds the events of an undo or redo and publishes them when it ends, on
/// every way out.
class UndoManager::Replay
{
public:
    explicit Replay(UndoManager& manager) : m_manager(manager), m_uncaught(std::uncaught_exceptions())
    {
        m_manager.m_transactionStarted = true;
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    ~Replay() noexcept(false)
    {
        // A replay inside an open transaction leaves its events to that
        // transaction's commit.
        m_manager.m_transactionStarted = m_manager.m_transactionDepth > 0;
        if (m_manager.m_transactionStarted)
            return;
        if (std::uncaught_exceptions() == m_uncaught) {
            m_manager.PublishHeld();
            return;
        }
        // The participant's failure is what the caller must see.
        try {
            m_manager.PublishHeld();
        } catch (...) {
        }
    }

private:
    UndoManager& m_manager;
    int m_uncaught;
};

boost::intrusive_ptr<IUndoManager> UndoManager::Create(FrameStorage* storage)
{
    return boost::intrusive_ptr<IUndoManager>(new UndoManager(storage));
}

UndoManager::UndoManager(FrameStorage* storage) : ToolsId(IToolsId::NONE), m_frameStorage(storage)
{
}

UndoManager::~UndoManager() = default;

void UndoManager::RegisterItem(IMultiUndoItem* item)
{
    m_participants.emplace(item->GetName(), item);
}

void UndoManager::PushItem(IMultiUndoItem* item)
{
    if (m_transactionStarted) {
        m_pendingStep.push_back(item);
        RaiseUndoEvent(__LINE__);
        return;
    }
    AppendStep({item});
    RaiseUndoEvent(__LINE__);
}

void UndoManager::DiscardRedo()
{
    if (m_steps.empty())
        return;
    std::map<std::string, IMultiUndoItem*> all;
    std::map<std::string, IMultiUndoItem*> kept;
    for (size_t i = 0; i < m_steps.size(); ++i)
        for (IMultiUndoItem* item : m_steps[i]) {
            all.emplace(item->GetName(), item);
            if (static_cast<int>(i) <= m_position)
                kept.emplace(item->GetName(), item);
        }
    for (IMultiUndoItem* item : m_pendingStep)
        kept.emplace(item->GetName(), item);

    for (const auto& [name, item] : all)
        item->DiscardRedo();
    uint32_t largest = NO_FRAME;
    for (const auto& [name, item] : kept)
        largest = MaxFrameNumber(largest, item->GetMaxFrameIndex());
    if (largest != NO_FRAME && m_frameStorage)
        m_frameStorage->Truncate(largest + 1);
    CutAfterPosition();
}

bool UndoManager::CanUndo() const
{
    return m_position >= 1;
}

bool UndoManager::CanRedo() const
{
    return static_cast<int64_t>(m_position) + 1 < static_cast<int64_t>(m_steps.size());
}

void UndoManager::Undo()
{
    Replay replay(*this);
    const Step step = m_steps.at(static_cast<size_t>(m_position));
    for (auto it = step.rbegin(); it != step.rend(); ++it)
        (*it)->Undo();
    --m_position;
    RaiseUndoEvent(__LINE__);
}

void UndoManager::Redo()
{
    Replay replay(*this);
    ++m_position;
    const Step step = m_steps.at(static_cast<size_t>(m_position));
    for (IMultiUndoItem* item : step)
        item->Redo();
    RaiseUndoEvent(__LINE__);
}

void UndoManager::Reset(const ResetSettings& /*settings*/)
{
}

IUndoTransactionManager* UndoManager::GetTransactionManager()
{
    return this;
}

uint64_t UndoManager::GetMemoryUsage() const
{
    return 0;
}

void UndoManager::AddStep(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                          const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&)
{
}

void UndoManager::AddFrameStep(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                               const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&)
{
}

void UndoManager::StartTransaction()
{
    if (m_transactionDepth++ > 0)
        return;
    m_pendingStep.clear();
    m_transactionStarted = true;
    DiscardHeld();
}

bool UndoManager::EndTransaction(Step& pending)
{
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        return false;
    }
    m_transactionDepth = 0;
    m_transactionStarted = false;
    pending = std::move(m_pendingStep);
    m_pendingStep.clear();
    return true;
}

void UndoManager::CommitTransaction()
{
    Step pending;
    if (!EndTransaction(pending))
        return;
    if (!pending.empty())
        AppendStep(std::move(pending));
    PublishHeld();
}

void UndoManager::RollbackTransaction()
{
    Step pending;
    if (!EndTransaction(pending))
        return;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        (*it)->Undo();
}

void UndoManager::RegisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    RegisterEventHandler(handler);
}

void UndoManager::UnregisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    UnregisterEventHandler(handler);
}

bool UndoManager::IsTransactionStarted() const
{
    return m_transactionStarted;
}

void UndoManager::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    ToolsId::Serialize(serializer);
    serializer->Set("Index", m_position);
    const auto storage = serializer->CreateCollection("Storage");
    for (const Step& step : m_steps) {
        const auto names = storage->Add()->CreateCollection("ItemList");
        for (const IMultiUndoItem* item : step)
            names->Set("Item", item->GetName());
    }
}

void UndoManager::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer)
        return;
    ToolsId::Deserialize(serializer);
    const auto storage = serializer->GetCollection("Storage");
    const bool hasIndex = serializer->HasKey("Index");
    const uint64_t storedSteps = storage ? storage->Count() : m_steps.size();
    const int index = static_cast<int>(serializer->Get("Index", static_cast<unsigned int>(m_position)));
    // The history is either empty with no current step, or has one; anything
    // else is a session that cannot be continued.
    const bool indexFits = storedSteps == 0 ? index == -1 : index >= 0 && static_cast<uint64_t>(index) < storedSteps;
    if (hasIndex && !indexFits)
        boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR), BOOST_CURRENT_LOCATION);

    int position = index;
    if (storage) {
        m_steps.clear();
        m_position = -1;
        // The current step is the last rebuilt one at or before the stored
        // one: steps left empty by unknown names are gone.
        int kept = 0;
        for (uint64_t i = 0; i < storage->Count(); ++i) {
            const size_t before = m_steps.size();
            if (const auto names = storage->GetItem(i)->GetCollection("ItemList")) {
                RAII::UndoTransactionGuard transaction(*this, true);
                for (uint64_t n = 0; n < names->Count(); ++n) {
                    const auto found = m_participants.find(names->GetItem(n)->Get("Item", std::string()));
                    if (found != m_participants.end())
                        PushItem(found->second);
                }
            }
            if (m_steps.size() > before && static_cast<int64_t>(i) <= index)
                ++kept;
        }
        position = m_steps.empty() ? -1 : std::max(kept - 1, 0);
    }
    if (!hasIndex) {
        m_steps.clear();
        m_position = -1;
        return;
    }
    m_position = position;
}

void UndoManager::HandleUndo(const DrawerEventUndo& event)
{
    m_heldUndo = true;
    m_undoEvent = event;
    if (!m_transactionStarted)
        PublishHeld();
}

void UndoManager::HandleFrame(const DrawerEventFrame& event)
{
    m_heldFrames = true;
    bool known = false;
    for (const DrawerEventFrame& held : m_frameEvents)
        known = known || held.status == event.status;
    if (!known)
        m_frameEvents.push_back(event);
    if (!m_transactionStarted)
        PublishHeld();
}

void UndoManager::HandleChangeToSave(const DrawerEventChangeToSave& event)
{
    m_changeToSaveEvent = event;
    m_heldChangeToSave = true;
    if (!m_transactionStarted)
        PublishHeld();
}

void UndoManager::HandleFrameTemporary(const DrawerEventFrameTemporary& event)
{
    const DrawerEventFrameTemporary copy(event);
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleFrameTemporary(copy); });
}

void UndoManager::HandleForeground(const DrawerEventForeground& event)
{
    const DrawerEventForeground copy(event);
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleForeground(copy); });
}

void UndoManager::HandleToolIdChange(const DrawerEventToolIdChange& event)
{
    // The first change that names a tool wins over any that follow.
    if (m_heldToolChange && m_toolChangeEvent.toolId != IToolsId::NONE)
        return;
    m_toolChangeEvent = event;
    m_heldToolChange = true;
    if (!m_transactionStarted)
        PublishHeld();
}

void UndoManager::HandleChangeShapeItem(const DrawerEventShapeItem& event)
{
    m_heldShapes = true;
    m_shapeEvents.push_back(event);
    if (!m_transactionStarted)
        PublishHeld();
}

void UndoManager::CutAfterPosition()
{
    m_steps.resize(static_cast<size_t>(m_position + 1));
}

void UndoManager::AppendStep(Step step)
{
    CutAfterPosition();
    m_steps.push_back(std::move(step));
    ++m_position;
}

void UndoManager::RaiseUndoEvent(int line)
{
    HandleUndo({{UNDO_MANAGER_SOURCE, "", line}});
}

void UndoManager::PublishHeld()
{
    // Taken out first: a handler may raise an event back into the manager,
    // which then is published on its own instead of growing the lists walked
    // here.
    const bool undo = std::exchange(m_heldUndo, false);
    const bool changeToSave = std::exchange(m_heldChangeToSave, false);
    const bool toolChange = std::exchange(m_heldToolChange, false);
    const bool frames = std::exchange(m_heldFrames, false);
    const bool shapes = std::exchange(m_heldShapes, false);
    const DrawerEventUndo undoEvent = m_undoEvent;
    const DrawerEventChangeToSave changeToSaveEvent = m_changeToSaveEvent;
    const DrawerEventToolIdChange toolChangeEvent = m_toolChangeEvent;
    const std::vector<DrawerEventFrame> frameEvents = std::exchange(m_frameEvents, {});
    const std::vector<DrawerEventShapeItem> shapeEvents = std::exchange(m_shapeEvents, {});

    if (undo)
        NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleUndo(undoEvent); });
    if (changeToSave)
        NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeToSave(changeToSaveEvent); });
    if (toolChange)
        NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleToolIdChange(toolChangeEvent); });
    if (frames)
        for (const DrawerEventFrame& event : frameEvents)
            NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleFrame(event); });
    if (shapes)
        for (const DrawerEventShapeItem& event : shapeEvents)
            NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeShapeItem(event); });
}

void UndoManager::DiscardHeld()
{
    m_heldUndo = m_heldFrames = m_heldChangeToSave = m_heldToolChange = m_heldShapes = false;
    m_frameEvents.clear();
    m_shapeEvents.clear();
}

} // namespace Orvane::PhotoCore
