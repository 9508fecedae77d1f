#include "Applications/PhotoCore/Undo/PhotoCoreUndo.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/MaxFrameNumber.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ForegroundInfo.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IUndoManager.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/BackgroundStorage.h"
#include "Applications/PhotoCore/Undo/ShapeUndo.h"
#include "Applications/PhotoCore/Undo/UndoManager.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <stdexcept>

namespace Orvane::PhotoCore {

namespace {

const char* const UNDO_ENGINE_SOURCE = "Applications/PhotoCore/Undo/PhotoCoreUndo";
const std::string PARTICIPANT_NAME = "PhotoCoreUndo";
constexpr uint32_t NO_INDEX = 0xFFFFFFFFu;
/// Frames in memory beyond this are swapped to files after each change.
constexpr uint64_t MEMORY_LIMIT = 262144000;

enum StepKind : int32_t
{
    KIND_UNDO = 3,
    KIND_REDO = 4,
    KIND_STEP = 5,
    KIND_RESET_TO_STEP = 6,
    KIND_RESET_TO_OPENED = 7,
};

IToolsId::Value PainterTool(const MaskInfo& info)
{
    return info.ex.painterSettings ? info.ex.painterSettings->GetCurrentToolID() : IToolsId::NONE;
}

const EffectsSettingsPackage& Package(const SettingsCore& settings)
{
    return settings.SettingsEffects().PackageSettings();
}

} // namespace

boost::intrusive_ptr<IPhotoCoreUndo> IPhotoCoreUndo::Create(const Proc::ICoreFactories* factories,
                                                            const ioPath& storageDir,
                                                            const std::function<std::string()>& nameGenerator)
{
    return boost::intrusive_ptr<IPhotoCoreUndo>(new PhotoCoreUndo(factories, storageDir, nameGenerator));
}

PhotoCoreUndo::Steps::Steps(PhotoCoreUndo& engine) : TUndoImplTop(&engine.m_frameStorage), m_engine(engine)
{
}

void PhotoCoreUndo::Steps::SerializeItemExtra(const UndoItem& item,
                                              const boost::intrusive_ptr<PhotoUtil::ISerializer>& element) const
{
    if (item.GetSub())
        element->Set("Mask", *item.GetSub());
}

void PhotoCoreUndo::Steps::DeserializeItemExtra(UndoItem& item,
                                                const boost::intrusive_ptr<const PhotoUtil::ISerializer>& element)
{
    auto mask = std::make_shared<MaskUndo>(m_engine.m_factories, &m_engine.m_frameStorage);
    element->Get("Mask", *mask);
    item.SetSub(std::move(mask));
}

PhotoCoreUndo::Participant::Participant(PhotoCoreUndo& engine) : m_engine(engine)
{
}

void PhotoCoreUndo::Participant::Undo()
{
    m_engine.StepUndo();
}

void PhotoCoreUndo::Participant::Redo()
{
    m_engine.StepRedo();
}

const std::string& PhotoCoreUndo::Participant::GetName() const
{
    return PARTICIPANT_NAME;
}

void PhotoCoreUndo::Participant::DiscardRedo()
{
    m_engine.DiscardStepRedo();
}

uint32_t PhotoCoreUndo::Participant::GetMaxFrameIndex() const
{
    return m_engine.GetMaxFrameIndex();
}

PhotoCoreUndo::PhotoCoreUndo(const Proc::ICoreFactories* factories, const ioPath& storageDir,
                             const FrameStorage::NameGenerator& nameGenerator)
    : m_factories(factories),
      m_storageDir(storageDir),
      m_nameGenerator(nameGenerator),
      m_frameStorage(factories, storageDir, nameGenerator),
      m_undoManager(UndoManager::Create(&m_frameStorage)),
      m_shapes(std::make_unique<ShapeUndo>(&m_frameStorage, m_undoManager)),
      m_backgrounds(std::make_unique<BackgroundStorage>(factories, &m_frameStorage)),
      m_steps(*this),
      m_participant(*this)
{
    // The manager is the only handler of the engine's own list: everything the
    // engine publishes reaches the outside through it.
    Core::EventHandlerList<IDrawerEventHandler>::RegisterEventHandler(
        dynamic_cast<IDrawerEventHandler*>(m_undoManager.get()));
    m_shapes->RegisterEventHandler(static_cast<IDrawerEventHandler*>(this));
    m_undoManager->RegisterItem(&m_participant);
}

PhotoCoreUndo::~PhotoCoreUndo()
{
    m_shapes->UnregisterEventHandler(static_cast<IDrawerEventHandler*>(this));
    LOG(INFO) << UNDO_ENGINE_SOURCE << ": Data size: " << m_frameStorage.GetMemoryUsage();
}

IUndoManager* PhotoCoreUndo::GetUndoManager() const
{
    return m_undoManager.get();
}

const PhotoCoreUndo::Steps::UndoItem& PhotoCoreUndo::Step(uint32_t index) const
{
    const int current = m_steps.GetCurrentIndex();
    if (index == NO_INDEX ? current < 0 : index >= m_steps.GetCount())
        throw std::out_of_range("Undo step " + std::to_string(static_cast<int32_t>(index)) + " does not exist");
    return m_steps.GetItem(index == NO_INDEX ? -1 : static_cast<int>(index));
}

MaskUndo* PhotoCoreUndo::CurrentMask() const
{
    return m_steps.GetCurrentIndex() < 0 ? nullptr : m_steps.GetItem(-1).GetSub().get();
}

// IPhotoCoreUndoBase

bool PhotoCoreUndo::CanUndo() const
{
    return m_undoManager->CanUndo();
}

bool PhotoCoreUndo::CanRedo() const
{
    return m_undoManager->CanRedo();
}

void PhotoCoreUndo::Undo()
{
    // The manager would step back past the image as opened and then cut that
    // step from the history with the next change.
    if (m_undoManager->CanUndo())
        m_undoManager->Undo();
}

void PhotoCoreUndo::Redo()
{
    if (m_undoManager->CanRedo())
        m_undoManager->Redo();
}

void PhotoCoreUndo::Reset(const ResetSettings& settings)
{
    ResetTo(settings);
    PublishStep(settings.GetIndex() == NO_INDEX ? KIND_RESET_TO_OPENED : KIND_RESET_TO_STEP, __LINE__);
}

IUndoTransactionManager* PhotoCoreUndo::GetTransactionManager()
{
    return m_undoManager->GetTransactionManager();
}

uint64_t PhotoCoreUndo::GetMemoryUsage() const
{
    return m_frameStorage.GetMemoryUsage();
}

void PhotoCoreUndo::AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    PushStep(settings, frame, mask, maskInfo);
}

void PhotoCoreUndo::AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    // Without a step there is nothing to stand in for: the image as opened.
    if (m_steps.GetCurrentIndex() < 0) {
        PushStep(settings, frame, mask, maskInfo);
        return;
    }
    std::shared_ptr<MaskUndo> stack = NewMask(frame, mask, maskInfo);
    const uint32_t index = m_frameStorage.AddFrame(frame);
    Steps::UndoItem& current = m_steps.GetItem(-1);
    current.GetInfo() = settings;
    current.SetFrameIndex(index);
    current.SetSub(std::move(stack));
    PublishStep(KIND_STEP, __LINE__);
    CheckMemory();
}

// Recording

std::shared_ptr<MaskUndo> PhotoCoreUndo::NewMask(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                 const MaskInfo& maskInfo)
{
    if (frame)
        m_drawableFrameInfo = frame->GetFrameInfo();
    return std::make_shared<MaskUndo>(m_factories, &m_frameStorage, m_drawableFrameInfo.width,
                                      m_drawableFrameInfo.height, mask, maskInfo);
}

bool PhotoCoreUndo::Record(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                           const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    m_undoManager->DiscardRedo();
    std::shared_ptr<MaskUndo> stack = NewMask(frame, mask, maskInfo);
    const uint32_t index = m_frameStorage.AddFrame(frame);

    // A step that changes nothing of a saved image keeps it saved.
    const auto& effects = settings.SettingsEffects().Effects();
    if (m_steps.GetCount() > 0 && effects.size() == 1 && effects.front()) {
        const IEffectSettings& effect = *effects.front();
        if (IsSaved()) {
            const std::string& classId = effect.GetClassId();
            if (classId == Proc::SettingsEffectEmpty::CLASS_ID
                || (classId == SettingsEffectMaskBlender::CLASS_ID && effect.IsEmpty()))
                stack->SetSaved(true);
        } else {
            const uint32_t source = Package(settings).GetPackageIndex();
            if (m_shapes->IsSaved() && source != NO_INDEX && source < m_steps.GetCount()
                && m_steps.GetItem(static_cast<int>(source)).GetSub()->IsSaved() && effect.IsEmpty())
                stack->SetSaved(true);
        }
    }

    m_steps.Push(settings);
    m_steps.GetItem(-1).SetFrameIndex(index);
    m_steps.GetItem(-1).SetSub(std::move(stack));
    m_undoManager->PushItem(&m_participant);
    return m_steps.GetCount() > 1;
}

void PhotoCoreUndo::PushStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                             const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    bool published;
    if (m_steps.GetCount() > 0 && settings.SettingsEffects().IsResetAll()) {
        // A reset no tool asks for is the image as opened, under the package
        // that asked.
        SettingsCore opened = m_steps.GetItem(0).GetInfo();
        opened.SettingsEffects().PackageSettings() = Package(settings);
        published = Record(opened, frame, mask, maskInfo);
    } else {
        published = Record(settings, frame, mask, maskInfo);
    }
    if (published)
        PublishStep(KIND_STEP, __LINE__);
    CheckMemory();
}

// IPhotoCoreUndo

uint64_t PhotoCoreUndo::GetStepCount() const
{
    return m_steps.GetCount();
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreUndo::GetStepFrame(uint32_t index)
{
    return m_frameStorage.GetFrame(Step(index).GetFrameIndex());
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreUndo::GetOriginalFrame()
{
    return GetStepFrame(0);
}

const SettingsCore& PhotoCoreUndo::GetSettings(int index) const
{
    return Step(static_cast<uint32_t>(index)).GetInfo();
}

uint32_t PhotoCoreUndo::GetCurrentStep() const
{
    return static_cast<uint32_t>(m_steps.GetCurrentIndex());
}

int PhotoCoreUndo::GetMaskIndex() const
{
    const MaskUndo* mask = CurrentMask();
    return mask ? mask->GetCurrentIndex() : -1;
}

int PhotoCoreUndo::MatchCurrentPackage(const std::string& packageName) const
{
    if (m_steps.GetCurrentIndex() < 0)
        return -1;
    const EffectsSettingsPackage& package = Package(m_steps.GetItem(-1).GetInfo());
    return package.GetPackageName() == packageName ? static_cast<int>(package.GetPackageIndex()) : -1;
}

int PhotoCoreUndo::MatchCurrentCustomFrame(const std::string& settingsName) const
{
    if (m_steps.GetCurrentIndex() < 0)
        return -1;
    const auto custom = m_steps.GetItem(-1).GetInfo().GetCustomFrameSettings();
    return custom && custom->GetSettingsName() == settingsName ? m_steps.GetCurrentIndex() : -1;
}

uint32_t PhotoCoreUndo::GetLastNonCustomIndex() const
{
    for (int i = m_steps.GetCurrentIndex(); i >= 0; --i)
        if (!m_steps.GetItem(i).GetInfo().GetCustomFrameSettings())
            return static_cast<uint32_t>(i);
    return NO_INDEX;
}

uint32_t PhotoCoreUndo::FindSettings(const EffectsSettings& effects) const
{
    for (int i = m_steps.GetCurrentIndex(); i >= 0; --i)
        if (m_steps.GetItem(i).GetInfo().SettingsEffects() == effects)
            return static_cast<uint32_t>(i);
    return NO_INDEX;
}

void PhotoCoreUndo::AddStepWithShapes(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                      const std::vector<ShapeInfo>& shapes)
{
    // The step and its shapes are one step for the user; the commit also ends
    // a transaction that an exception leaves.
    RAII::UniqueUndoTransactionGuard transaction(*GetTransactionManager(), true);
    PushStep(settings, frame, nullptr, MaskInfo());
    m_shapes->ApplyShapes(shapes);
}

void PhotoCoreUndo::PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    MaskUndo* stack = CurrentMask();
    if (!stack)
        return;
    m_undoManager->DiscardRedo();
    if (stack->AddMask(maskInfo, mask)) {
        m_undoManager->PushItem(&m_participant);
        CheckMemory();
        PublishStep(KIND_STEP, __LINE__);
    }
}

void PhotoCoreUndo::PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    const MaskUndo* stack = CurrentMask();
    if (!stack || !mask)
        return;
    MaskInfo info = stack->GetMaskInfo();
    CoreUtil::WidenBoxByNonZero(mask, info.crop);
    if (!info.crop.IsEmpty())
        PushMask(mask, info);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreUndo::GetStepMask(uint32_t index)
{
    const auto& mask = Step(index).GetSub();
    return mask ? mask->GetMaskFrame() : nullptr;
}

const MaskInfo& PhotoCoreUndo::GetMaskInfo(int index) const
{
    return Step(static_cast<uint32_t>(index)).GetSub()->GetMaskInfo();
}

uint64_t PhotoCoreUndo::GetMaskPixelCount(const std::vector<uint8_t>& values) const
{
    const MaskUndo* mask = CurrentMask();
    return mask ? mask->GetPixelCount(values) : 0;
}

void PhotoCoreUndo::ResetMask(uint32_t index)
{
    MaskUndo* mask = CurrentMask();
    if (!mask || !mask->Reset(ResetSettings(index)))
        return;
    m_undoManager->DiscardRedo();
    CheckMemory();
    PublishStep(KIND_STEP, __LINE__);
    m_undoManager->PushItem(&m_participant);
}

void PhotoCoreUndo::CheckMemory()
{
    if (m_storageDir.empty())
        return;
    const uint64_t used = m_frameStorage.GetMemoryUsage();
    if (used < MEMORY_LIMIT)
        return;
    LOG(WARNING) << UNDO_ENGINE_SOURCE << ": Memory usage: " << used << ". Swap required";
    std::vector<uint32_t> keep;
    if (m_steps.GetCurrentIndex() >= 0)
        keep.push_back(m_steps.GetItem(-1).GetFrameIndex());
    m_frameStorage.SwapOutAllExcept(keep);
}

bool PhotoCoreUndo::HasChanges() const
{
    if (m_shapes->GetVisibleShapesCount(ShapeType::All) != 0)
        return true;
    if (m_steps.GetCurrentIndex() < 0)
        return false;
    if (GetMaskPixelCount({}) != 0)
        return true;
    const EffectsSettings& effects = m_steps.GetItem(-1).GetInfo().SettingsEffects();
    if (!effects.IsReset())
        return true;
    if (effects.PackageSettings().GetCurrentToolID() == IToolsId::NONE)
        return false;
    // A reset made by a tool is unchanged only when its chain of resets leads
    // back to one that no tool asked for. The walk is bounded: a stored
    // session may name steps in a circle.
    uint32_t index = effects.PackageSettings().GetPackageIndex();
    for (uint64_t walked = 0; index != NO_INDEX && index < m_steps.GetCount() && walked < m_steps.GetCount();
         ++walked) {
        const EffectsSettings& step = m_steps.GetItem(static_cast<int>(index)).GetInfo().SettingsEffects();
        if (!step.IsReset())
            break;
        if (step.PackageSettings().GetCurrentToolID() == IToolsId::NONE)
            return false;
        index = step.PackageSettings().GetPackageIndex();
    }
    return true;
}

IToolsId& PhotoCoreUndo::GetCurrentState()
{
    return *m_undoManager;
}

void PhotoCoreUndo::ResetTextOffsets()
{
    m_shapes->ResetTextOffsets();
}

void PhotoCoreUndo::SetFileName(const std::string& name)
{
    for (uint64_t i = 0; i < m_steps.GetCount(); ++i) {
        SettingsCore& settings = m_steps.GetItem(static_cast<int>(i)).GetInfo();
        if (!settings.GetCustomFrameSettings())
            settings.SettingsGeneral().SetFileName(ioPath(name));
    }
}

// Reset

void PhotoCoreUndo::ResetTo(const ResetSettings& request)
{
    const bool full = request.GetIndex() == NO_INDEX;
    const uint32_t target = full ? 0 : request.GetIndex();
    const Steps::UndoItem& source = Step(target);
    const bool saved = source.GetSub()->IsSaved();
    MaskUndo* currentMask = CurrentMask();

    if (static_cast<int>(target) == m_steps.GetCurrentIndex()) {
        if (currentMask->GetMaskFrame() && !request.GetKeepSrcMask())
            ResetMask(0);
    } else {
        const SettingsCore& from = source.GetInfo();
        SettingsCore settings;
        settings.SettingsPassThrough() = from.SettingsPassThrough();
        EffectsSettingsPackage& package = settings.SettingsEffects().PackageSettings();
        package.SetPackageName(IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
        package.SetCurrentTool(request.GetToolId());
        package.SetPackageIndex(target);
        package.SetEffectIndex(static_cast<unsigned int>(m_steps.GetCount()));
        settings.SettingsGeneral().SetFileName(from.SettingsGeneral().GetFileName());
        const IToolsId::Value currentTool = Package(m_steps.GetItem(-1).GetInfo()).GetCurrentToolID();
        if (!full && package.GetCurrentToolID() == IToolsId::NONE && currentTool != IToolsId::NONE)
            package.SetCurrentTool(currentTool);

        const boost::intrusive_ptr<Proc::IDataVideo> frame = m_frameStorage.GetFrame(source.GetFrameIndex());
        MaskInfo info;
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        if (request.GetKeepCurrentMask()) {
            if (const auto live = currentMask->GetMaskFrame()) {
                mask = live->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
                info = currentMask->GetMaskInfo();
            }
        }
        const std::shared_ptr<MaskUndo> sourceMask = source.GetSub();
        PushStep(settings, frame ? frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr, mask, info);
        if (request.GetKeepSrcMask()) {
            // Each copied selection change stays a step of its own.
            const uint64_t copied = CurrentMask()->CopyFrom(*sourceMask);
            for (uint64_t i = 1; i < copied; ++i)
                m_undoManager->PushItem(&m_participant);
        }
    }

    if (full) {
        m_shapes->RemoveVisible(ShapeType::All, true);
    } else {
        const std::vector<ShapeInfo> foregrounds = m_shapes->GetShapes(ShapeType::Foreground);
        if (!foregrounds.empty()) {
            ShapeInfo kept(foregrounds.back().GetImpl());
            m_shapes->RemoveVisible(ShapeType::Foreground, false);
            if (kept.GetImpl().visible && request.GetKeepSrcMask()) {
                // Hidden, but still the base the core cuts the next foreground
                // from.
                ForegroundInfo& foreground = kept.GetImpl().ToForegroundInfo();
                foreground.visible = false;
                foreground.renderingSettings.InUse = true;
                m_shapes->UpdateShape(kept, nullptr);
            }
        }
        m_shapes->RemoveVisible(ShapeType::Collage, false);
        m_shapes->RemoveVisible(ShapeType::TranscalableImage, false);
    }
    SetSaved(saved);
}

// The engine as a participant

void PhotoCoreUndo::StepUndo()
{
    MaskUndo* mask = CurrentMask();
    if (!mask)
        return;
    if (mask->CanUndo()) {
        const IToolsId::Value tool = PainterTool(mask->GetItem(-1).GetInfo());
        mask->Undo();
        CheckMemory();
        PublishTool(tool, __LINE__);
    } else {
        if (m_steps.GetCurrentIndex() == 0)
            return;
        const EffectsSettingsPackage& undone = Package(m_steps.GetItem(-1).GetInfo());
        IToolsId::Value tool = undone.GetCurrentToolID();
        const bool keep = undone.GetPreserveToolIdOnUndo();
        m_steps.Undo();
        if (!keep)
            tool = Package(m_steps.GetItem(-1).GetInfo()).GetCurrentToolID();
        const MaskUndo* now = CurrentMask();
        if (now->GetMaskFrame())
            tool = PainterTool(now->GetItem(-1).GetInfo());
        PublishTool(tool, __LINE__);
        CheckMemory();
    }
    PublishStep(KIND_UNDO, __LINE__);
}

void PhotoCoreUndo::StepRedo()
{
    MaskUndo* mask = CurrentMask();
    if (!mask)
        return;
    if (mask->CanRedo()) {
        mask->Redo();
        PublishTool(PainterTool(mask->GetItem(-1).GetInfo()), __LINE__);
        CheckMemory();
    } else {
        if (!m_steps.CanRedo())
            return;
        m_steps.Redo();
        PublishTool(Package(m_steps.GetItem(-1).GetInfo()).GetCurrentToolID(), __LINE__);
        CheckMemory();
    }
    PublishStep(KIND_REDO, __LINE__);
}

void PhotoCoreUndo::DiscardStepRedo()
{
    m_steps.DiscardRedo();
    if (MaskUndo* mask = CurrentMask())
        mask->DiscardRedo();
}

uint32_t PhotoCoreUndo::GetMaxFrameIndex() const
{
    const MaskUndo* mask = CurrentMask();
    const uint32_t own = m_steps.GetMaxFrameIndex();
    const uint32_t masks = mask ? mask->GetMaxFrameIndex() : NO_INDEX;
    return MaxFrameNumber(static_cast<uint32_t>(m_backgrounds->GetMaxFrameIndex()), MaxFrameNumber(own, masks));
}

// Events

void PhotoCoreUndo::PublishStep(int32_t kind, int line)
{
    DrawerEventFrame frame;
    frame.file = UNDO_ENGINE_SOURCE;
    frame.line = line;
    frame.status = kind;
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleFrame(frame); });
    for (const ShapeInfo& shape : m_shapes->GetVisibleShapes(ShapeType::All)) {
        const DrawerEventShapeItem event{{UNDO_ENGINE_SOURCE, "", line}, shape, static_cast<uint32_t>(kind)};
        NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeShapeItem(event); });
    }
    PublishChangeToSave(line);
}

void PhotoCoreUndo::PublishTool(IToolsId::Value tool, int line)
{
    const DrawerEventToolIdChange event{{UNDO_ENGINE_SOURCE, "", line}, tool};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleToolIdChange(event); });
}

void PhotoCoreUndo::PublishChangeToSave(int line)
{
    const DrawerEventChangeToSave event{{UNDO_ENGINE_SOURCE, "", line}};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeToSave(event); });
}

// IPhotoCoreBackground

void PhotoCoreUndo::MergeForeground()
{
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreUndo::GetBackground(const ioPath& file)
{
    return m_backgrounds->GetBackground(file);
}

// ISerializable

void PhotoCoreUndo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("Shape", *m_shapes);
    VLOG(30) << UNDO_ENGINE_SOURCE << ": Start undo serialize: " << m_frameStorage.GetMemoryUsage();
    serializer->Set("UndoManager", *m_undoManager);
    serializer->Set("Frames", m_frameStorage);
    serializer->Set("Background", *m_backgrounds);
    m_steps.Serialize(serializer);
    VLOG(30) << UNDO_ENGINE_SOURCE << ": Finish undo serialize";
}

void PhotoCoreUndo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer)
        return;
    VLOG(30) << UNDO_ENGINE_SOURCE << ": Start undo deserialize";
    m_steps.Deserialize(serializer);
    serializer->Get("Frames", m_frameStorage);
    // Every index a step names must be a frame of the storage, or a step
    // would later ask for a frame that never comes.
    const uint32_t frames = m_frameStorage.GetCount();
    const auto inStorage = [frames](uint32_t index) { return index == NO_INDEX || index < frames; };
    for (uint64_t i = 0; i < m_steps.GetCount(); ++i) {
        const Steps::UndoItem& step = m_steps.GetItem(static_cast<int>(i));
        bool fits = inStorage(step.GetFrameIndex()) && step.GetSub() != nullptr;
        if (fits)
            for (uint64_t m = 0; m < step.GetSub()->GetCount(); ++m)
                fits = fits && inStorage(step.GetSub()->GetItem(static_cast<int>(m)).GetFrameIndex());
        if (!fits)
            boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR), BOOST_CURRENT_LOCATION);
    }
    serializer->Get("Background", *m_backgrounds);
    serializer->Get("Shape", *m_shapes);
    serializer->Get("UndoManager", *m_undoManager);
    if (m_steps.GetCurrentIndex() >= 0)
        m_drawableFrameInfo = m_frameStorage.GetFrameInfo(m_steps.GetItem(-1).GetFrameIndex());
    VLOG(30) << UNDO_ENGINE_SOURCE << ": Finish undo deserialize: " << m_frameStorage.GetMemoryUsage();
}

// IPhotoCoreShape

void PhotoCoreUndo::ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    m_shapes->ApplyShape(value, frame);
}

void PhotoCoreUndo::ApplyShapes(const std::vector<ShapeInfo>& values)
{
    m_shapes->ApplyShapes(values);
}

void PhotoCoreUndo::UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    m_shapes->UpdateShape(value, frame);
}

void PhotoCoreUndo::RemoveShapes(ShapeType mask, bool clearTool)
{
    m_shapes->RemoveShapes(mask, clearTool);
}

uint64_t PhotoCoreUndo::GetShapesCount(ShapeType mask) const
{
    return m_shapes->GetShapesCount(mask);
}

uint64_t PhotoCoreUndo::GetVisibleShapesCount(ShapeType mask) const
{
    return m_shapes->GetVisibleShapesCount(mask);
}

std::vector<ShapeInfo> PhotoCoreUndo::GetShapes(ShapeType mask) const
{
    return m_shapes->GetShapes(mask);
}

std::vector<ShapeInfo> PhotoCoreUndo::GetVisibleShapes(ShapeType mask) const
{
    return m_shapes->GetVisibleShapes(mask);
}

uint32_t PhotoCoreUndo::GetShapeUndoIndex(uint32_t shape) const
{
    return m_shapes->GetShapeUndoIndex(shape);
}

const ShapeInfo& PhotoCoreUndo::GetShapeInfo(uint32_t shape, int step) const
{
    return m_shapes->GetShapeInfo(shape, step);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreUndo::GetShapeFrame(uint32_t shape, int step)
{
    return m_shapes->GetShapeFrame(shape, step);
}

uint32_t PhotoCoreUndo::GetShapeFrameIndex(uint32_t shape, int step) const
{
    return m_shapes->GetShapeFrameIndex(shape, step);
}

void PhotoCoreUndo::PushShape(const ShapeInfo& value)
{
    m_shapes->PushShape(value);
}

// Geometry

Conf::FrameInfo PhotoCoreUndo::GetVideoInfo(int index) const
{
    return m_frameStorage.GetFrameInfo(Step(static_cast<uint32_t>(index)).GetFrameIndex());
}

void PhotoCoreUndo::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    m_drawableFrameInfo = info;
}

const Conf::FrameInfo& PhotoCoreUndo::GetDrawableFrameInfo() const
{
    return m_drawableFrameInfo;
}

// Handlers, saved state, output

void PhotoCoreUndo::RegisterEventHandler(IDrawerEventHandler* handler)
{
    m_undoManager->GetTransactionManager()->RegisterDrawerEventHandler(handler);
}

void PhotoCoreUndo::UnregisterEventHandler(IDrawerEventHandler* handler)
{
    m_undoManager->GetTransactionManager()->UnregisterDrawerEventHandler(handler);
}

bool PhotoCoreUndo::IsSaved() const
{
    const MaskUndo* mask = CurrentMask();
    return (!mask || mask->IsSaved()) && m_shapes->IsSaved();
}

void PhotoCoreUndo::SetSaved(bool saved)
{
    if (MaskUndo* mask = CurrentMask())
        mask->SetSaved(saved);
    m_shapes->SetSaved(saved);
    PublishChangeToSave(__LINE__);
}

void PhotoCoreUndo::SetOutputFactory(OutputFactory factory)
{
    m_frameStorage.SetOutputFactory(std::move(factory));
}

void PhotoCoreUndo::SetSynchronousSave(bool synchronous)
{
    m_frameStorage.SetSynchronousSave(synchronous);
}

} // namespace Orvane::PhotoCore
